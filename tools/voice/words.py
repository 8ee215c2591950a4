"""What the app can say: every spoken item of the word catalogue, with the text the voice speaks for it.

The catalogue lives in assets/words/*.json. Each word becomes one recording named by its key (see `key`), so words that
differ only in case, spaces or underscores share one file. The table spoken.tsv beside this file says how to speak the
odd ones, and takes.tsv how the voice takes the words it says unclearly as it stands.
"""

import json
import re
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORDS = ROOT / "assets" / "words"
SOUNDS = ROOT / "assets" / "sounds" / "os"
TABLE = Path(__file__).resolve().parent / "spoken.tsv"
TAKES = Path(__file__).resolve().parent / "takes.tsv"
# What a take may set, with the synthesiser each setting needs (None: either).
TAKE_SETTINGS = {"stretch": "flite", "f0": "flite", "tempo": None, "pitch": None}
VOICE = "p002"


def key(word: str) -> str:
    """The name part of a word's recording: lower case, without hyphens, blanks and underscores."""
    return re.sub(r"[-_ ]", "", word).lower()


def sound_path(k: str) -> Path:
    return SOUNDS / f"os_{VOICE}_{k}.mp3"


@dataclass
class Item:
    key: str
    word: str  # As the catalogue spells it (the first spelling met).
    say: str  # Text for the synthesiser.
    phones: str  # When set, the voice speaks these phones (ARPAbet, stress digits) and ignores `say`.
    hear: str  # The plain English words a listener should hear; the recogniser's answer is judged against it.
    letter: bool  # A letter name: checked against the 26 letter names alone.
    take: "Take"


@dataclass
class Take:
    """How one word is synthesised and shaped: the synthesiser, and its settings by name (see takes.tsv)."""

    synth: str = "flite"
    settings: dict[str, float] | None = None

    def get(self, name: str) -> float | None:
        return (self.settings or {}).get(name)


def catalogue_words() -> list[str]:
    """Every word the catalogue can speak, in file order, with repeats."""
    words: list[str] = []

    def walk(value):
        if isinstance(value, str):
            if value:
                words.append(value)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, dict):
            for v in value.values():
                walk(v)

    for path in sorted(WORDS.glob("*.json")):
        if path.name == "pictures.json":
            continue  # Which picture shows each word: file names, nothing to say.
        data = json.loads(path.read_text())
        if path.name == "stickers.json":
            for sticker in data:
                words.append(sticker.get("say", sticker["id"]))
        else:
            walk(data)
    return words


def read_table() -> dict[str, dict[str, str]]:
    """spoken.tsv: key, what to say (text, or phones in slashes), what a listener hears (blank: the said text)."""
    table = {}
    for line in TABLE.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cells = (line.split("\t") + ["", ""])[:3]
        k, say, hear = (c.strip() for c in cells)
        table[k] = {"say": say, "hear": hear}
    return table


def parse_take(k: str, text: str) -> Take:
    take = Take(settings={})
    for token in text.split():
        name, eq, value = token.partition("=")
        if not eq and name == "festival":
            take.synth = "festival"
            continue
        if name not in TAKE_SETTINGS or not eq:
            raise SystemExit(f"takes.tsv: '{k}': unknown setting '{token}'")
        try:
            take.settings[name] = float(value)
        except ValueError:
            raise SystemExit(f"takes.tsv: '{k}': '{token}' needs a number") from None
        if not take.settings[name] > 0 and name != "pitch":
            raise SystemExit(f"takes.tsv: '{k}': '{token}' must be above 0")
    for name in take.settings:
        if TAKE_SETTINGS[name] not in (None, take.synth):
            raise SystemExit(f"takes.tsv: '{k}': {name} is a setting of {TAKE_SETTINGS[name]}, not of {take.synth}")
    return take


def read_takes() -> dict[str, Take]:
    """takes.tsv: key, then the settings of its take."""
    takes = {}
    for line in TAKES.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        k, _, text = line.partition("\t")
        takes[k.strip()] = parse_take(k.strip(), text)
    return takes


def items() -> list[Item]:
    table = read_table()
    takes = read_takes()
    found: dict[str, Item] = {}
    for word in catalogue_words() + list(table):
        k = key(word)
        if k in found:
            continue
        plain = re.sub(r"[-_]", " ", word).lower()
        row = table.get(k, {})
        say = row.get("say") or plain
        phones = say[1:-1].strip() if say.startswith("/") and say.endswith("/") else ""
        hear = row.get("hear") or ("" if phones else say)
        if not hear:
            raise SystemExit(f"spoken.tsv: '{k}' speaks phones and needs the words a listener hears")
        found[k] = Item(k, word, "" if phones else say, phones, hear.lower(), len(k) == 1 and k.isalpha(),
                        takes.get(k, Take()))
    unknown = sorted(set(takes) - set(found))
    if unknown:
        raise SystemExit(f"takes.tsv: no such word: {' '.join(unknown)}")
    return sorted(found.values(), key=lambda i: i.key)
