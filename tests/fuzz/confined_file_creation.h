// File creation for the fuzzers: whatever name the input gives, the file is
// created inside the fuzzer's working folder, so that no input can write to
// another place on the machine.
#pragma once

#include <memory>
#include <string>

#include "platform/file_creation.h"

namespace framewise {

// Where a file of the given name is created.
std::string confined_name(const std::string& name);

class ConfinedFileCreation : public FileCreation {
 public:
  int create(const std::string& name, bool executable, std::unique_ptr<OutputFile>& file) override {
    return system_.create(confined_name(name), executable, file);
  }

 private:
  SystemFileCreation system_;
};

// The fuzzer's working folder: a new one under the temporary folder, named
// from `prefix`, made the current folder once; emptied before each input.
void enter_fuzz_folder(const char* prefix);
void empty_fuzz_folder();

}  // namespace framewise
