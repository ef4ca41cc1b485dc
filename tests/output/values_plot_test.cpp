/*
 * Checks the SVG plot of a job's variables by searching the returned text for curves, points, keys
 * and escaped names. One job of two ramps is plotted, then plotted again with no frames.
 */
#include "output/values_plot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "job/job_record.h"

namespace framewise {
namespace {

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  // Advancing by one character also counts overlapping matches.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

TEST(ValuesPlot, ACurveAVariableThroughEveryFrameItsNameEscaped) {
  Job job;
  job.settings.total_frames = 3;
  job.settings.var_count = 2;
  // The reference wrappers make the loop change the job's own table; a plain list of variables
  // would fill copies.
  for (AnimVar& v : {std::ref(job.var_table[0]), std::ref(job.var_table[1])}) {
    v.start_frame = 1;
    v.end_frame = 3;
    v.end_value = 3;
    v.step = 1.5;
  }
  job.var_table[0].name.value = "A&<B";
  job.var_table[1].name.value = "C";
  const std::string svg = values_plot(job);
  EXPECT_EQ(count(svg, "<polyline "), 2U);
  EXPECT_NE(svg.find("points=\"1,0.00 2,1.50 3,3.00\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("data-name=\"A&amp;&lt;B\""), std::string::npos);
  EXPECT_EQ(svg.find("A&<B"), std::string::npos);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // A ramp's start and end are its keys.
  EXPECT_EQ(count(svg, "class=\"key\""), 4U);
  // A job of no frames has axes and no points.
  job.settings.total_frames = 0;
  EXPECT_NE(values_plot(job).find("points=\"\""), std::string::npos);
}

}  // namespace
}  // namespace framewise
