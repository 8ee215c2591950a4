#pragma once

namespace qox {

// Sets up the whole library for a new run, in its fixed order, before any scene exists: what each part publishes is
// in place before the next part starts. Unless a developer tool is switched on, loading draws nothing and touches no
// file.
void loadQOX();

}  // namespace qox
