/*
 * Checks the SVG text that values_plot draws for a job: its curves, key marks, escaped names and
 * value axis. The tests fill the job's variables by hand, step included, and read the plot back
 * with plain string searches. These helpers rely on the exact layout of the text, such as
 * attribute order and line breaks, so a change in how the plot is written can fail a test though
 * the picture is the same.
 */
#include "output/values_plot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "job/job_record.h"

namespace framewise {
namespace {

// Overlapping matches count too, as the search resumes one character past each start.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

TEST(ValuesPlot, ACurveAVariableThroughEveryFrameItsNameEscaped) {
  Job job;
  job.settings.total_frames = 3;
  job.settings.var_count = 2;
  // std::ref lets the loop write into the job's own records; a plain list would hold copies.
  for (AnimVar& v : {std::ref(job.var_table[0]), std::ref(job.var_table[1])}) {
    v.start_frame = 1;
    v.end_frame = 3;
    v.end_value = 3;
    // From 0 to 3 in two steps is 1.5 a frame, which gives the 0.00, 1.50 and 3.00 looked for
    // below.
    v.step = 1.5;
  }
  job.var_table[0].name.value = "A&<B";
  job.var_table[1].name.value = "C";
  const std::string svg = values_plot(job);
  EXPECT_EQ(count(svg, "<polyline "), 2U);
  EXPECT_NE(svg.find("data-values=\"1,0.00 2,1.50 3,3.00\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("data-name=\"A&amp;&lt;B\""), std::string::npos);
  EXPECT_EQ(svg.find("A&<B"), std::string::npos);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // A ramp's start and end are its keys.
  EXPECT_EQ(count(svg, "class=\"key\""), 4U);
  // A job of no frames has axes and no points.
  job.settings.total_frames = 0;
  EXPECT_NE(values_plot(job).find("points=\"\""), std::string::npos);
  EXPECT_EQ(svg.find("transform"), std::string::npos);
}

// The numbers of every `attribute="..."` in `svg`, in order.
std::vector<double> numbers_of(const std::string& svg, const std::string& attribute) {
  std::vector<double> found;
  // The leading space makes the whole name match: asking for x does not find cx.
  const std::string key = " " + attribute + "=\"";
  for (std::size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1)) {
    found.push_back(std::strtod(svg.c_str() + at + key.size(), nullptr));
  }
  return found;
}

// The value axis's labels, top to bottom as they are written.
std::vector<std::string> value_labels(const std::string& svg) {
  std::vector<std::string> labels;
  const std::string group = "<g fill=\"#333\" text-anchor=\"end\">\n";
  std::size_t at = svg.find(group) + group.size();
  // Each label is a text line followed by its grid line. The walk ends at the first line that is
  // no text, or at a text whose x starts with 8.
  for (std::size_t end; svg.compare(at, 6, "<text ") == 0 && svg.compare(at, 10, "<text x=\"8") != 0;) {
    at = svg.find("\">", at) + 2;
    end = svg.find('<', at);
    labels.push_back(svg.substr(at, end - at));
    at = svg.find('\n', svg.find('\n', end) + 1) + 1;  // past the label's grid line
  }
  return labels;
}

TEST(ValuesPlot, AxesHoldAnyValueAFloatCanBe) {
  struct Case {
    float start, end;
    std::vector<std::string> labels;
  };
  // The second case needs ticks at 4e38, past the largest float. The last has no spread at all,
  // yet its ticks must differ.
  const Case cases[] = {
      {0, 25000000.0F, {"0", "0.5e7", "1e7", "1.5e7", "2e7", "2.5e7"}},
      {-3.4e38F, 3.4e38F, {"-4e38", "-2e38", "0", "2e38", "4e38"}},
      {0, 0.05F, {"0", "0.01", "0.02", "0.03", "0.04", "0.05"}},
      {1e30F, 1e30F, {"0.9e30", "0.95e30", "1e30", "1.05e30", "1.1e30", "1.15e30"}},
  };
  for (const Case& c : cases) {
    Job job;
    job.settings.total_frames = 5;
    job.settings.var_count = 1;
    AnimVar& v = job.var_table[0];
    v.name.value = "V";
    v.start_frame = 1;
    v.end_frame = 5;
    v.start_value = c.start;
    v.end_value = c.end;
    // Five frames make four steps. The difference is taken in double, since 3.4e38 - (-3.4e38) =
    // 6.8e38 is past a float's range, while a quarter of it, 1.7e38, fits.
    v.step = static_cast<float>((static_cast<double>(c.end) - c.start) / 4);
    const std::string svg = values_plot(job);
    EXPECT_EQ(value_labels(svg), c.labels) << c.end;
    // Every label fits in the margin left of the plot, at 8 pixels a
    // character at most, and the ticks are evenly spaced.
    const double left = numbers_of(svg, "x")[1];  // the plot's frame, past the background
    // The longest label here, 0.95e30, has 7 characters, so left must be at least 6 + 56 = 62.
    for (const std::string& label : c.labels) EXPECT_GE(left - 6 - 8.0 * static_cast<double>(label.size()), 0) << label;
    const std::vector<double> grid = numbers_of(svg, "y1");
    for (std::size_t i = 2; i + 1 < c.labels.size(); ++i) EXPECT_NEAR(grid[i] - grid[i - 1], grid[1] - grid[0], 0.02);
    // The curve's ends are its key marks.
    const std::size_t points = svg.find(" points=\"") + 9;
    const double first_x = std::strtod(svg.c_str() + points, nullptr);
    const double first_y = std::strtod(svg.c_str() + svg.find(',', points) + 1, nullptr);
    // Points are x,y pairs parted by spaces, so the last space before the closing quote starts the
    // last pair.
    const std::size_t last = svg.rfind(' ', svg.find('"', points));
    const double last_x = std::strtod(svg.c_str() + last + 1, nullptr);
    const double last_y = std::strtod(svg.c_str() + svg.find(',', last) + 1, nullptr);
    const std::vector<double> cx = numbers_of(svg, "cx");
    const std::vector<double> cy = numbers_of(svg, "cy");
    ASSERT_EQ(cx.size(), 2U);
    EXPECT_NEAR(first_x, cx[0], 0.02);
    EXPECT_NEAR(first_y, cy[0], 0.02);
    EXPECT_NEAR(last_x, cx[1], 0.02);
    EXPECT_NEAR(last_y, cy[1], 0.02) << c.end;
  }
}

}  // namespace
}  // namespace framewise
