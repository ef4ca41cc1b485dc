// The walk over a job's frames in order: every variable's value at every
// frame, as the script writers need them, frame after frame. The walk owns
// the running values of the Linear ramps.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "job/job_record.h"
#include "schedule/curve_value.h"
#include "schedule/frame_value.h"

namespace framewise {

class FrameWalk {
 public:
  FrameWalk(const VarTable& var_table, int var_count, int first_frame)
      : variables_(std::clamp(var_count, 0, static_cast<int>(max_vars))),
        values_(static_cast<std::size_t>(chunk_frames) * max_vars) {
    for (int i = 0; i < variables_; ++i) {
      const AnimVar& v = var_table[i];
      rules_[i] = frame_rule(v, first_frame);
      running_values_[i] = v.start_value;
      if (v.is_curve()) curves_[i].emplace(v.keys, first_frame);
    }
  }

  // The values of frame `frame` (1-based), one per variable in table order.
  // Frames are asked for in order from 1, each once: a Linear ramp's
  // values accumulate, so any other order would give other values.
  const float* values_at(int frame) {
    if (frame != next_frame_) throw std::logic_error("frames walked out of order");
    ++next_frame_;
    if (frame >= chunk_first_ + chunk_frames) fill_chunk(frame);
    return values_.data() + static_cast<std::size_t>(frame - chunk_first_) * max_vars;
  }

 private:
  // Frames are worked out a chunk at a time, one variable after another,
  // so that what depends on the variable alone is worked out once a chunk.
  static constexpr int chunk_frames = 512;

  void fill_chunk(int first) {
    chunk_first_ = first;
    for (int i = 0; i < variables_; ++i) {
      if (curves_[i]) {
        fill_curve(*curves_[i], first, values_.data() + i);
        continue;
      }
      float* out = values_.data() + i;
      switch (rules_[i].mode) {
        case PingPongMode::Linear:
          running_values_[i] = fill_variable<PingPongMode::Linear>(rules_[i], first, running_values_[i], out);
          break;
        case PingPongMode::SinglePeak:
          running_values_[i] = fill_variable<PingPongMode::SinglePeak>(rules_[i], first, running_values_[i], out);
          break;
        case PingPongMode::TwinPeak:
          running_values_[i] = fill_variable<PingPongMode::TwinPeak>(rules_[i], first, running_values_[i], out);
          break;
      }
    }
  }

  // One variable's values over the chunk into out[0], out[max_vars], ...;
  // gives the running value after them.
  // The rule is a copy, which the stores below cannot change.
  template <PingPongMode mode>
  static float fill_variable(const FrameRule rule, int first, float running, float* out) {
    for (int k = 0; k < chunk_frames; ++k) {
      const FrameValue at = frame_value_in<mode>(rule, first + k, running);
      running = at.running_value;
      out[static_cast<std::size_t>(k) * max_vars] = at.value;
    }
    return running;
  }

  static void fill_curve(CurveWalk& curve, int first, float* out) { curve.fill(first, chunk_frames, out, max_vars); }

  const int variables_;
  std::array<FrameRule, max_vars> rules_{};
  std::vector<float> values_;           // chunk_frames rows of max_vars values
  int chunk_first_ = 1 - chunk_frames;  // no chunk yet
  std::array<float, max_vars> running_values_{};
  std::array<std::optional<CurveWalk>, max_vars> curves_;
  int next_frame_ = 1;
};

}  // namespace framewise
