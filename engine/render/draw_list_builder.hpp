#pragma once

#include <vector>

#include "engine/display/node.hpp"
#include "platform/draw_list.hpp"

namespace engine {

// Turns the display tree into the list the platform draws, bottom first. What is hidden, wholly clear or off the
// screen is left out; clips are intersected and alpha multiplied down the tree. It keeps its buffers between frames.
class DrawListBuilder {
 public:
  // `root` lies under `around`, the transform of what holds it, which is the identity for the whole tree.
  const platform::DrawList& build(const Node& root, const Bounds& screen, double seconds, const Transform& around = {});

 private:
  struct Context {
    Transform toContent;
    double alpha = 1;
    int clip = -1;
    Bounds visible;  // The screen, cut down by the clips around.
  };

  // Outlines and particles go into buffers of their own, and items learn where once the buffers stop growing.
  struct Borrowed {
    std::size_t item;
    std::size_t first;
    std::size_t count;
  };

  void visit(const Node& node, const Context& around);
  void addLeaf(const Node& node, const Context& own);
  void addParticles(const Node& emitter, const Context& around);

  platform::DrawList list_;
  std::vector<double> points_;
  std::vector<platform::ParticleQuad> quads_;
  std::vector<Borrowed> borrowedPoints_;
  std::vector<Borrowed> borrowedQuads_;
};

}  // namespace engine
