#pragma once

#include <vector>

#include "src/unit/u_01_05_0108_connect_pairs/grid.hpp"

namespace app::unit::connect_pairs {

// The path that joins two cards of the same mark over empty cells with at most two turns, both cards included: the
// shortest, and of equally short ones the one that parts from the others by the later direction in the order up,
// down, left, right. Empty when the marks differ or no such path exists.
std::vector<Cell> findPath(const Grid& grid, Cell first, Cell second);

}  // namespace app::unit::connect_pairs
