#include "output/values_plot.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/frame_walk.h"
#include "shared/number_format.h"

namespace framewise {
namespace {

// The picture's size, and the plot's place in it: the axes' labels to the
// left and below, the legend to the right.
constexpr double picture_width = 900;
constexpr double picture_height = 500;
constexpr double left = 80;
constexpr double right = 730;
constexpr double top = 30;
constexpr double bottom = 440;

// A colour for each of the 16 variables, far apart from each other.
constexpr std::string_view colours[max_vars] = {
    "#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#17becf",
    "#bcbd22", "#7f7f7f", "#393b79", "#637939", "#8c6d31", "#843c39", "#7b4173", "#000080",
};

std::string two_decimals(double value) {
  char text[max_fixed_length];
  return std::string(text, format_two_decimals(text, static_cast<float>(value)));
}

// A text for SVG: its markup characters as entities.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The parts one after the other at the end of `out`.
void add(std::string& out, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) out += part;
}

// About `count` round steps across `low` to `high`: 1, 2 or 5 times a power
// of ten.
double tick_step(double low, double high, int count) {
  const double rough = (high - low) / count;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// The frames where a variable's motion is fixed: a curve's keys, else its
// start and end (and the turn of a ping-pong), within the job's frames.
std::vector<std::pair<double, double>> key_points(const AnimVar& v, int frames) {
  std::vector<std::pair<double, double>> points;
  if (v.is_curve()) {
    for (const CurveKey& key : v.keys) points.emplace_back(key.frame, key.value);
  } else {
    points.emplace_back(v.start_frame, v.start_value);
    if (v.mode != PingPongMode::Linear) points.emplace_back(v.mid_frame, v.mid_value);
    points.emplace_back(v.end_frame, v.end_value);
  }
  std::erase_if(points, [frames](const auto& p) { return p.first < 1 || p.first > frames; });
  return points;
}

}  // namespace

std::string values_plot(const Job& job) {
  const JobSettings& s = job.settings;
  const int frames = std::max<int>(s.total_frames, 1);
  const int variables = std::clamp(static_cast<int>(s.var_count), 0, static_cast<int>(max_vars));

  // Every frame's values, as the scripts write them.
  std::vector<std::vector<double>> values(static_cast<std::size_t>(variables));
  FrameWalk walk(job.var_table, variables, s.first_frame);
  for (int frame = 1; frame <= s.total_frames; ++frame) {
    const float* at = walk.values_at(frame);
    for (int i = 0; i < variables; ++i) values[i].push_back(std::stod(two_decimals(at[i])));
  }
  double low = 0;
  double high = 1;
  bool any = false;
  for (const auto& row : values) {
    for (double value : row) {
      low = any ? std::min(low, value) : value;
      high = any ? std::max(high, value) : value;
      any = true;
    }
  }
  if (high - low < 0.01) {
    low -= 1;
    high += 1;
  }
  const double y_step = tick_step(low, high, 5);
  low = std::floor(low / y_step) * y_step;
  high = std::ceil(high / y_step) * y_step;
  const double x_low = 1;
  const double x_high = std::max(frames, 2);

  // Curves are drawn in the job's own units: a frame and a value per point.
  const double sx = (right - left) / (x_high - x_low);
  const double sy = (bottom - top) / (high - low);
  const std::string size = "width=\"" + std::to_string(static_cast<int>(picture_width)) + "\" height=\"" +
                           std::to_string(static_cast<int>(picture_height)) + "\"";
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " +
                    std::to_string(static_cast<int>(picture_width)) + " " +
                    std::to_string(static_cast<int>(picture_height)) +
                    "\" font-family=\"sans-serif\" font-size=\"13\">\n<rect " + size + " fill=\"white\"/>\n";
  auto x_of = [&](double frame) { return left + (frame - x_low) * sx; };
  auto y_of = [&](double value) { return bottom - (value - low) * sy; };

  // The axes, their ticks and labels.
  add(svg, {"<g stroke=\"#999\" fill=\"none\"><rect x=\"", two_decimals(left), "\" y=\"", two_decimals(top),
            "\" width=\"", two_decimals(right - left), "\" height=\"", two_decimals(bottom - top), "\"/></g>\n"});
  const double x_step = std::max(1.0, std::round(tick_step(x_low, x_high, 8)));
  svg += "<g fill=\"#333\" text-anchor=\"middle\">\n";
  for (double frame = x_step; frame <= x_high; frame += x_step) {
    add(svg, {"<text x=\"", two_decimals(x_of(frame)), "\" y=\"", two_decimals(bottom + 18), "\">",
              std::to_string(static_cast<int>(frame)), "</text>\n"});
  }
  add(svg, {"<text x=\"", two_decimals((left + right) / 2), "\" y=\"", two_decimals(bottom + 40), "\">frame</text>\n"});
  svg += "</g>\n<g fill=\"#333\" text-anchor=\"end\">\n";
  for (double value = low; value <= high + y_step / 2; value += y_step) {
    add(svg, {"<text x=\"", two_decimals(left - 6), "\" y=\"", two_decimals(y_of(value) + 4), "\">",
              two_decimals(value), "</text>\n"});
    add(svg, {"<line x1=\"", two_decimals(left), "\" x2=\"", two_decimals(right), "\" y1=\"", two_decimals(y_of(value)),
              "\" y2=\"", two_decimals(y_of(value)), "\" stroke=\"#eee\"/>\n"});
  }
  add(svg, {"<text x=\"", two_decimals(left - 50), "\" y=\"", two_decimals(top - 10),
            "\" text-anchor=\"start\">value</text>\n</g>\n"});

  // Each variable: its curve through every frame's value, its keys, and
  // its line of the legend.
  // Six decimals: the curves fall on the axes' ticks to well within a pixel.
  const std::string transform = "translate(" + std::to_string(left - x_low * sx) + " " +
                                std::to_string(bottom + low * sy) + ") scale(" + std::to_string(sx) + " " +
                                std::to_string(-sy) + ")";
  for (int i = 0; i < variables; ++i) {
    const AnimVar& v = job.var_table[i];
    const std::string colour(colours[i]);
    add(svg, {"<g class=\"variable\" data-name=\"", escaped(v.name.value), "\" stroke=\"", colour, "\" fill=\"", colour,
              "\">\n"});
    add(svg, {"<polyline fill=\"none\" stroke-width=\"2\" vector-effect=\"non-scaling-stroke\" transform=\"", transform,
              "\" points=\""});
    for (int frame = 1; frame <= s.total_frames; ++frame) {
      add(svg, {(frame > 1 ? " " : ""), std::to_string(frame), ",", two_decimals(values[i][frame - 1])});
    }
    svg += "\"/>\n";
    for (const auto& [frame, value] : key_points(v, s.total_frames)) {
      add(svg, {"<circle class=\"key\" cx=\"", two_decimals(x_of(frame)), "\" cy=\"", two_decimals(y_of(value)),
                "\" r=\"4\"/>\n"});
    }
    const double legend_y = top + 10 + 22 * i;
    add(svg, {"<line x1=\"", two_decimals(right + 15), "\" x2=\"", two_decimals(right + 45), "\" y1=\"",
              two_decimals(legend_y), "\" y2=\"", two_decimals(legend_y), "\" stroke-width=\"3\"/>\n"});
    add(svg, {"<text x=\"", two_decimals(right + 52), "\" y=\"", two_decimals(legend_y + 4),
              "\" stroke=\"none\" fill=\"#333\">", escaped(v.name.value), "</text>\n</g>\n"});
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace framewise
