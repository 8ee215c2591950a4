#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

namespace qox {

inline std::vector<std::string> celebrationCharacters() {
  std::vector<std::string> pictures;
  for (const char* name : {"rabbit_fighting_2", "rabbit_fighting_3", "rabbit_fighting_4", "rabbit_fighting_5",
                           "bear_fighting_2", "bear_fighting_3", "squirrel_fighting_1", "squirrel_fighting_2"}) {
    pictures.push_back(std::string(imagesPath) + name + ".png");
  }
  return pictures;
}

inline std::vector<std::string> celebrationBurstSounds() {
  return {std::string(sePath) + "laser1.mp3", std::string(sePath) + "jump02.mp3", std::string(sePath) + "jump13.mp3",
          std::string(sePath) + "minimam_laser.mp3"};
}

struct PassOptions {
  std::optional<int> amount;               // Characters, 2 at least: 12, or 6 for the columns.
  std::vector<std::string> t_imgPathName;  // Used in turn around the ring; empty: the default eight.
  double pixelSize = 300;                  // Diagonal of each character.
  Millis eachTime = 900ms;                 // Of each move in, move out and dance step.
  std::function<std::optional<Millis>(int index, Millis eachTime)> fun_delayExe;  // Before the second move in.
  std::optional<int> severalTimesOfFireworks;                                     // Star bursts; by default `amount`.
  std::optional<int> baseNumOfFireworks;         // Pieces of a burst; by default `amount`.
  double rateNumOfFireworks = 1.2;               // Pieces added per burst.
  std::vector<std::string> t_imgPathNameFlyOut;  // Empty: the bursts' own stars.
  std::vector<Color> t_color_flyOut;
  std::vector<std::string> t_se_flyOut = celebrationBurstSounds();
  Callback onStartFlyOut;
  std::string imgPathNamePraise = std::string(qoxImgPath) + "good_3.png";
  std::string bgmPathName = std::string(sePath) + "blackout9.mp3";
  double bgAlpha = 0.01;  // The touch-blocking layer's opacity after 300 ms.
  Callback onStart;       // Right after the music starts.
  Callback onEachStart;   // As each cycle of the first character begins.
  Callback onEachComplete;
  Callback onComplete;  // At the end, before the celebration goes.
  // The other choreographies only.
  Millis eachDelay = 300ms;         // Between the characters' starts.
  std::optional<bool> isClockwish;  // The order of those starts: round the ring, reversed, or shuffled if absent.
};

// The celebration that closes a lesson: characters peek in from every edge and dance, stars burst across the screen
// and a praise picture spins in and pulses, over music, while every touch is swallowed. It lives on the stage above
// everything and removes itself when its last character has finished; its callbacks are skipped once the scene that
// started it has gone.
class PassCelebration : public Widget {
 public:
  PassCelebration(Owner owner, PassOptions options);

 private:
  struct Character {
    Shape picture;
    Vec2 out, in;
    int count = 0;
  };

  void fun_anim();
  void fun_fireworks();
  void fun_praise();
  void fun_end();
  void cycle(std::size_t index);

  Owner owner_;
  PassOptions options_;
  int amount_;
  Tag tag_;
  int music_ = 0;
  std::vector<Character> t_;
  int finished_ = 0;
};

Ref<PassCelebration> effectsFeedback_pass_4(Owner owner, PassOptions options = {});

}  // namespace qox
