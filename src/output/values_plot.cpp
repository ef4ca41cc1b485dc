#include "output/values_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/frame_walk.h"
#include "shared/number_format.h"

namespace framewise {
namespace {

// The picture's size, and the plot's place in it: the axes' labels to the
// left (as wide as they need) and below, the legend to the right.
constexpr double picture_width = 900;
constexpr double picture_height = 500;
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

// 10 to the power p, the same on every machine: products of exact integers,
// each rounded once, and a correctly rounded division for p below 0.
double power_of_ten(int p) {
  double power = 1;
  for (int i = 0; i < std::abs(p); ++i) power *= 10;
  return p < 0 ? 1 / power : power;
}

// An axis's ticks: every `factor` x 10^`power` from `first` x that step,
// `count` of them. A tick's value is an integer count of 10^`power`, so
// that ticks are evenly spaced and labelled exactly at any magnitude.
struct Ticks {
  int power = 0;
  std::int64_t factor = 1;
  std::int64_t first = 0;
  int count = 0;

  double step() const { return static_cast<double>(factor) * power_of_ten(power); }
  std::int64_t units(int i) const { return (first + i) * factor; }
  double value(int i) const { return static_cast<double>(units(i)) * power_of_ten(power); }
};

// About `count` round steps (1, 2 or 5 times a power of ten, a hundredth
// at least, as the values have two decimals) over `low` to `high`, `low` >
// `high`, widened to whole steps.
Ticks ticks_over(double low, double high, int count) {
  const double rough = (high - low) / count;
  Ticks t;
  t.power = -2;
  while (power_of_ten(t.power + 1) <= rough) ++t.power;
  t.factor = 10;
  for (std::int64_t factor : {1, 2, 5}) {
    if (static_cast<double>(factor) * power_of_ten(t.power) >= rough) {
      t.factor = factor;
      break;
    }
  }
  const double step = t.step();
  t.first = static_cast<std::int64_t>(std::floor(low / step));
  t.count = static_cast<int>(std::ceil(high / step) - static_cast<double>(t.first)) + 1;
  return t;
}

// The power of ten the axis's labels are written in: that of its largest
// tick's leading digit from ten million up, so that no label is wider than
// the margin that holds it; else none.
int label_exponent(const Ticks& t) {
  std::int64_t largest = 0;
  for (int i : {0, t.count - 1}) largest = std::max(largest, t.units(i) < 0 ? -t.units(i) : t.units(i));
  const int magnitude = static_cast<int>(std::to_string(largest).size()) - 1 + t.power;
  return magnitude >= 7 ? magnitude : 0;
}

// Tick i's label: its digits, with a point where the step has decimals, and
// in the power of ten `exponent` (2.5e7) where that is not 0.
std::string tick_label(const Ticks& t, int i, int exponent) {
  const std::int64_t units = t.units(i);
  if (units == 0) return "0";
  std::string digits = std::to_string(units < 0 ? -units : units);
  // The point's place, counted in digits from the right.
  int decimals = exponent - t.power;
  if (decimals < 0) {
    digits.append(static_cast<std::size_t>(-decimals), '0');
    decimals = 0;
  }
  if (exponent > 0) {
    // The step's own zeros beyond its factor say nothing there.
    while (decimals > 0 && digits.back() == '0') {
      digits.pop_back();
      --decimals;
    }
  }
  if (decimals > 0) {
    if (std::ssize(digits) <= decimals)
      digits.insert(0, static_cast<std::size_t>(decimals + 1 - std::ssize(digits)), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  }
  return (units < 0 ? "-" : "") + digits + (exponent > 0 ? "e" + std::to_string(exponent) : "");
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

  // Every frame's values, as the scripts write them: their text, and the
  // number it reads as.
  std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(variables));
  std::vector<std::vector<double>> values(static_cast<std::size_t>(variables));
  FrameWalk walk(job.var_table, variables, s.first_frame);
  for (int frame = 1; frame <= s.total_frames; ++frame) {
    const float* at = walk.values_at(frame);
    for (int i = 0; i < variables; ++i) {
      char text[max_value_length];
      texts[i].emplace_back(text, format_decimals(text, at[i], s.decimals));
      values[i].push_back(std::strtod(texts[i].back().c_str(), nullptr));
    }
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
  // A flat motion gets room around it, at its own magnitude: a float far
  // from zero cannot tell a hundredth.
  const double magnitude = std::max(std::fabs(low), std::fabs(high));
  if (high - low < 0.01 || high - low < magnitude * 1e-6) {
    const double room = std::max(1.0, magnitude / 10);
    low -= room;
    high += room;
  }
  const Ticks y_ticks = ticks_over(low, high, 5);
  const int exponent = label_exponent(y_ticks);
  std::vector<std::string> labels;
  std::size_t widest = 0;
  for (int i = 0; i < y_ticks.count; ++i) {
    labels.push_back(tick_label(y_ticks, i, exponent));
    widest = std::max(widest, labels.back().size());
  }
  low = y_ticks.value(0);
  high = y_ticks.value(y_ticks.count - 1);
  const double x_low = 1;
  const double x_high = std::max(frames, 2);

  // The value labels' margin as wide as the widest of them, at about 8
  // pixels a character of the 13-pixel font.
  const double left = std::max(80.0, 16 + 8.0 * static_cast<double>(widest));
  const double sx = (right - left) / (x_high - x_low);
  const double sy = (bottom - top) / (high - low);
  const std::string size = "width=\"" + std::to_string(static_cast<int>(picture_width)) + "\" height=\"" +
                           std::to_string(static_cast<int>(picture_height)) + "\"";
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " +
                    std::to_string(static_cast<int>(picture_width)) + " " +
                    std::to_string(static_cast<int>(picture_height)) +
                    "\" font-family=\"sans-serif\" font-size=\"13\">\n<rect x=\"0\" y=\"0\" " + size +
                    " fill=\"white\" stroke=\"none\"/>\n";
  // Everything is drawn in the picture's own pixels, so that every viewer
  // draws each line as wide as it is meant.
  auto x_of = [&](double frame) { return two_decimals(left + (frame - x_low) * sx); };
  auto y_pixel = [&](double value) { return bottom - (value - low) * sy; };
  auto y_of = [&](double value) { return two_decimals(y_pixel(value)); };

  // The axes, their ticks and labels.
  add(svg, {"<rect x=\"", two_decimals(left), "\" y=\"", two_decimals(top), "\" width=\"", two_decimals(right - left),
            "\" height=\"", two_decimals(bottom - top), "\" stroke=\"#999\" fill=\"none\"/>\n"});
  const double x_step = std::max(1.0, std::round(ticks_over(x_low, x_high, 8).step()));
  svg += "<g fill=\"#333\" text-anchor=\"middle\">\n";
  for (double frame = x_step; frame <= x_high; frame += x_step) {
    add(svg, {"<text x=\"", x_of(frame), "\" y=\"", two_decimals(bottom + 18), "\">",
              std::to_string(static_cast<int>(frame)), "</text>\n"});
  }
  add(svg, {"<text x=\"", two_decimals((left + right) / 2), "\" y=\"", two_decimals(bottom + 40), "\">frame</text>\n"});
  svg += "</g>\n<g fill=\"#333\" text-anchor=\"end\">\n";
  for (int i = 0; i < y_ticks.count; ++i) {
    const std::string y = y_of(y_ticks.value(i));
    add(svg, {"<text x=\"", two_decimals(left - 6), "\" y=\"", two_decimals(y_pixel(y_ticks.value(i)) + 4), "\">",
              labels[i], "</text>\n"});
    add(svg, {"<line x1=\"", two_decimals(left), "\" x2=\"", two_decimals(right), "\" y1=\"", y, "\" y2=\"", y,
              "\" stroke=\"#eee\"/>\n"});
  }
  add(svg, {"<text x=\"8\" y=\"", two_decimals(top - 10), "\" text-anchor=\"start\">value</text>\n</g>\n"});

  // Each variable: its curve through every frame's value, its keys, and
  // its line of the legend. The curve's values, exactly as the scripts
  // write them, stand beside its points as frame,value pairs.
  for (int i = 0; i < variables; ++i) {
    const AnimVar& v = job.var_table[i];
    const std::string colour(colours[i]);
    add(svg, {"<g class=\"variable\" data-name=\"", escaped(v.name.value), "\" stroke=\"", colour, "\" fill=\"", colour,
              "\">\n"});
    svg += "<polyline fill=\"none\" stroke-width=\"2\" data-values=\"";
    for (int frame = 1; frame <= s.total_frames; ++frame) {
      add(svg, {(frame > 1 ? " " : ""), std::to_string(frame), ",", texts[i][frame - 1]});
    }
    svg += "\" points=\"";
    for (int frame = 1; frame <= s.total_frames; ++frame) {
      add(svg, {(frame > 1 ? " " : ""), x_of(frame), ",", y_of(values[i][frame - 1])});
    }
    svg += "\"/>\n";
    for (const auto& [frame, value] : key_points(v, s.total_frames)) {
      add(svg, {"<circle class=\"key\" cx=\"", x_of(frame), "\" cy=\"", y_of(value), "\" r=\"4\"/>\n"});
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
