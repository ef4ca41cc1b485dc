// A fresh temporary folder that the test works in; the script name field
// holds only 15 characters, so scripts are written by short relative names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace framewise::testing {

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // A new name for every test; create_directory fails on one that exists.
    std::random_device seed;
    do {
      folder_ = std::filesystem::temp_directory_path() / ("framewise-" + std::to_string(seed()));
    } while (!std::filesystem::create_directory(folder_));
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  static std::string file_text(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace framewise::testing
