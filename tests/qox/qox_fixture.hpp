#pragma once

#include <string>
#include <string_view>

#include "engine/engine_fixture.hpp"

namespace qox {

using engine::EngineTest;

// The engine's fixture, with a way to lay stored files down where the library will read them.
class QoxTest : public EngineTest {
 protected:
  void writeDocument(std::string_view path, std::string_view bytes) {
    ASSERT_TRUE(fake.files.write(platform::Folder::Documents, path, bytes));
  }
};

}  // namespace qox
