#include "output/script_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_creation.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

namespace framewise {
namespace {

using ScriptFileWriting = testing::ScratchFolder;

// Pieces written whole and pieces put in reserved room, small and larger
// than the first buffer, the large buffer and a write: the file holds them
// in order, whichever way each went out.
TEST_F(ScriptFileWriting, HoldsEveryPieceInOrderWhateverItsSize) {
  testing::TextConsole console;
  SystemFileCreation files;
  std::string expected;
  {
    ScriptFile file(console, files, std::string("out.txt"));
    char fill = 'a';
    for (std::size_t size : {10u, 70000u, 3u, 3u << 20, 65536u, 1u}) {
      const std::string piece(size, fill++);
      file.write(piece);
      char* room = file.reserve(100);
      room[0] = '<';
      room[1] = '>';
      file.commit(room + 2);
      expected += piece + "<>";
    }
    file.close();
  }
  EXPECT_TRUE(file_text("out.txt") == expected);
  EXPECT_EQ(console.errors, "");
}

}  // namespace
}  // namespace framewise
