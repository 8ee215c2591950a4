// The particle editor's "output": the parameter text, written to the documents folder or printed.
#include "engine/widgets/alert.hpp"
#include "qox/globals/device.hpp"
#include "qox/interfaces/effects_particles/particle_editor.hpp"
#include "qox/interfaces/effects_particles/particle_table_text.hpp"

namespace qox {

// The name is taken now and the text when the alert is answered, from the set of that moment. The alert outlives
// nothing it needs: it holds the editor only while the editor lives.
void ParticleEditor::output() {
  const std::string name = particleTableFileName(clockSeconds());
  showAlert({.title = "Output Documents",
             .message = name,
             .buttons = {{.label = "OK", .action = whileAlive([this, name] {
                                           // A table that could not be written still reaches the developer, on the
                                           // console.
                                           if (!writeParticleTable(set_, name)) printParticleTable(set_);
                                         })},
                         {.label = "NO", .action = whileAlive([this] { printParticleTable(set_); })}}});
}

}  // namespace qox
