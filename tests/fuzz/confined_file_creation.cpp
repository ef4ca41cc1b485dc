// File creation for the fuzzer: whatever name the input gives, the script is
// created inside the fuzzer's working folder, so that no input can write to
// another place on the machine.
#include "fuzz/confined_file_creation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file_creation.h"

namespace framewise {

void enter_fuzz_folder(const char* prefix) {
  std::string folder = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) std::abort();
}

void empty_fuzz_folder() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
}

std::string confined_name(const std::string& name) {
  std::string flat = "script-";
  for (char c : name) flat.push_back(c == '/' ? '_' : c);
  return flat;
}

// Written in place: the fuzzer checks the script, not how it replaces one.
OutputFile create_file_for_writing(const std::string& name, bool) {
  OutputFile file;
  file.final_name = confined_name(name);
  file.stream = std::fopen(file.final_name.c_str(), "wb");
  return file;
}

bool finish_file_writing(OutputFile& file) {
  std::FILE* stream = file.stream;
  file.stream = nullptr;
  return std::fclose(stream) == 0;
}

void abandon_file_writing(OutputFile& file) {
  if (file.stream != nullptr) std::fclose(file.stream);
  file.stream = nullptr;
}

}  // namespace framewise
