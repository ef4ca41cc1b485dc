#include "output/whole_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_creation.h"
#include "support/scratch_folder.h"

namespace framewise {
namespace {

using WholeFileWriting = testing::ScratchFolder;

// Pieces written whole and pieces put in reserved room, small and larger
// than the first buffer, the large buffer and a write: the file holds them
// in order, whichever way each went out.
TEST_F(WholeFileWriting, HoldsEveryPieceInOrderWhateverItsSize) {
  SystemFileCreation files;
  std::string expected;
  WholeFile file(files, "out.txt", "output file");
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
  EXPECT_EQ(file.close(), std::nullopt);
  EXPECT_TRUE(file_text("out.txt") == expected);
}

}  // namespace
}  // namespace framewise
