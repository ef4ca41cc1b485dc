// Motion the values' decimals hold still: a variable whose frames' values
// differ, but read the same at the job's decimals on consecutive frames,
// stands and then jumps in the film. Named with the frames, and with the
// least count of decimals that moves it on every frame. It looks at the
// frames as the script is written, so that they are walked once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "job/job_record.h"
#include "output/script_writer.h"

namespace framewise {

class StillMotion : public FrameWatcher {
 public:
  explicit StillMotion(const Job& job);
  void see(int frame, const float* values) override;
  // The warning, in the review's form; empty where every variable moves on
  // every frame it changes, or where more decimals would not help.
  std::string said() const override;

 private:
  const Job& job_;
  int variables_;
  int decimals_;
  double near_;
  std::array<float, max_vars> before_{};
  // Each variable's frames that stand still, and the decimals that move it.
  std::array<std::vector<int>, max_vars> still_;
  std::array<int, max_vars> needed_{};
};

}  // namespace framewise
