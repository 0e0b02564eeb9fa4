// The stroke, point and triangle files: their headers, lines, number fields
// and end marks; thick pens in the stroke file, pens in the point file, the
// split of faces in the triangle file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/writers/point_file_writer.h"
#include "drawings/writers/stroke_file_writer.h"
#include "drawings/writers/triangle_file_writer.h"
#include "graphics/device_output.h"
#include "tests/drawings/writers/writer_fixture.h"

namespace {

using graphics::kLinePolyline;
using graphics::kLineQuad;
using graphics::kLineSegments;
using graphics::kLineStrip;
using graphics::kLineTriangle;
using graphics::Point3;
using kelmira::test_support::TestList;
using kelmira::test_support::WriterTest;

// One horizontal line of colour 15 with the default thickness: the line, then
// three strokes on each side, each a move and a draw; then the end mark.
TEST_F(WriterTest, StrokeFileOfAThickLine) {
  picture = {TestList{15, {{kLinePolyline, {{0, 0, 0}, {10, 0, 0}}}}, {}}};
  EXPECT_EQ(Write(drawings::WriteStrokeFile, "{Enter}"),
            "     X     Y  PenNo\r\n"
            " 0.00  0.00 15\r\n10.00  0.00 0\r\n"
            " 0.00  0.25 15\r\n10.00  0.25 0\r\n"
            " 0.00 -0.25 15\r\n10.00 -0.25 0\r\n"
            " 0.00  0.50 15\r\n10.00  0.50 0\r\n"
            " 0.00 -0.50 15\r\n10.00 -0.50 0\r\n"
            " 0.00  0.75 15\r\n10.00  0.75 0\r\n"
            " 0.00 -0.75 15\r\n10.00 -0.75 0\r\n"
            " 0.00  0.00 -1\r\n");
  EXPECT_EQ(graphics::StrokeFile(), nullptr);
  EXPECT_EQ(graphics::TheDrawingSettings().OutputMode, graphics::kOutputScreen);
}

// Wider numbers take the room they need; colours below 8 are dashed; an
// edited header is written as typed, Escape keeps the default.
TEST_F(WriterTest, StrokeFileNumbersDashesAndHeader) {
  picture = {TestList{12, {{kLinePolyline, {{-3.5f, 120, 0}, {1000, 120, 0}}}}, {}},
             TestList{2, {{kLinePolyline, {{0, 0, 0}, {7, 0, 0}}}}, {}}};
  EXPECT_EQ(Write(drawings::WriteStrokeFile, "{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Enter}"),
            "     X     Y  \r\n"
            "-3.50 120.00 12\r\n1000.00 120.00 0\r\n"
            " 0.00  0.00 2\r\n 2.00  0.00 0\r\n"
            " 4.00  0.00 2\r\n 7.00  0.00 0\r\n"
            " 0.00  0.00 -1\r\n");
  picture.clear();
  EXPECT_EQ(Write(drawings::WriteStrokeFile, "{Bksp}{Esc}"),
            "     X     Y  PenNo\r\n 0.00  0.00 -1\r\n");
}

// A joined polyline starts with the list's colour and continues with pen 0;
// separate segments start each pair anew; texts are left out.
TEST_F(WriterTest, PointFileOfPolylinesAndSegments) {
  picture = {TestList{10,
                      {{kLinePolyline, {{0, 0, 0}, {100, 0, 0}}},
                       {kLineSegments, {{1, 2, 3}, {-4.5f, 5, 6}, {7, 8, 9}, {10, 11, 12345.67f}}},
                       {kLineQuad, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}},
                      {{"text", {0, 0, 0}, {4, 0, 0}, {0, 1, 0}}}}};
  EXPECT_EQ(Write(drawings::WritePointFile, "{Enter}"),
            "     X     Y    Z  PenNo\r\n"
            "0.0000 0.0000 0.0000 10\r\n"
            "100.0000 0.0000 0.0000 0\r\n"
            "1.0000 2.0000 3.0000 10\r\n"
            "-4.5000 5.0000 6.0000 0\r\n"
            "7.0000 8.0000 9.0000 10\r\n"
            "10.0000 11.0000 12345.6699 0\r\n"
            "0.0000 0.0000 1.0000 10\r\n"
            "1.0000 0.0000 1.0000 0\r\n"
            "1.0000 1.0000 1.0000 0\r\n"
            "0.0000 1.0000 1.0000 0\r\n"
            " 0 0 0 -1\r\n");
}

TEST(SplitQuad, AlongTheShorterDiagonalAndTheSecondOnATie) {
  struct Case {
    Point3 p[4];
    bool alongSecondToFourth;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {10, 0, 0}, {10, 1, 0}, {0, 1, 0}}, true},  // equal diagonals
      {{{0, 0, 0}, {10, 0, 0}, {12, 1, 0}, {0, 1, 0}}, true},  // p1–p3 longer
      {{{0, 0, 0}, {10, 0, 0}, {8, 1, 0}, {0, 1, 0}}, false},  // p2–p4 longer
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 5}}, false},   // z counts
  };
  for (const Case& c : cases) {
    const drawings::TrianglePair t = drawings::SplitQuad(c.p[0], c.p[1], c.p[2], c.p[3]);
    const Point3* const expectedA[3] = {&c.p[0], &c.p[1],
                                        c.alongSecondToFourth ? &c.p[3] : &c.p[2]};
    const Point3* const expectedB[3] = {c.alongSecondToFourth ? &c.p[1] : &c.p[0], &c.p[2],
                                        &c.p[3]};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(t.a[k].x, expectedA[k]->x);
      EXPECT_EQ(t.a[k].y, expectedA[k]->y);
      EXPECT_EQ(t.a[k].z, expectedA[k]->z);
      EXPECT_EQ(t.b[k].x, expectedB[k]->x);
      EXPECT_EQ(t.b[k].y, expectedB[k]->y);
      EXPECT_EQ(t.b[k].z, expectedB[k]->z);
    }
  }
}

// Triangles as they are, quadrilaterals split, a strip of six points as two
// quadrilaterals; polylines and segments give nothing.
TEST_F(WriterTest, TriangleFileOfFacesAndStrips) {
  picture = {
      TestList{6,
               {{kLineTriangle, {{1, 2, 3}, {4, 5, 6}, {7, 8, -9.25f}}},
                {kLineQuad, {{0, 0, 0}, {10, 0, 0}, {10, 1, 0}, {0, 1, 0}}},
                {kLinePolyline, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
                {kLineSegments, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}},
                {kLineStrip, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}}}},
               {}}};
  EXPECT_EQ(Write(drawings::WriteTriangleFile, "{Enter}"),
            "  X1   Y1   Z1   X2   Y2   Z2   X3    Y3    Z3  PenNo\r\n"
            " 0\r\n"
            " 1.0000  2.0000  3.0000  4.0000  5.0000  6.0000  7.0000  8.0000 -9.2500 0\r\n"
            " 0.0000  0.0000  0.0000 10.0000  0.0000  0.0000  0.0000  1.0000  0.0000 0\r\n"
            "10.0000  0.0000  0.0000 10.0000  1.0000  0.0000  0.0000  1.0000  0.0000 0\r\n"
            // strip quad (0,0) (0,1) (1,1) (1,0): equal diagonals, split along p2–p4
            " 0.0000  0.0000  0.0000  0.0000  1.0000  0.0000  1.0000  0.0000  0.0000 0\r\n"
            " 0.0000  1.0000  0.0000  1.0000  1.0000  0.0000  1.0000  0.0000  0.0000 0\r\n"
            // strip quad (1,0) (1,1) (2,1) (3,0): p2–p4 longer, split along p1–p3
            " 1.0000  0.0000  0.0000  1.0000  1.0000  0.0000  2.0000  1.0000  0.0000 0\r\n"
            " 1.0000  0.0000  0.0000  2.0000  1.0000  0.0000  3.0000  0.0000  0.0000 0\r\n");
}

TEST_F(WriterTest, TriangleFileOfAPictureWithoutFaces) {
  picture = {TestList{15, {{kLinePolyline, {{0, 0, 0}, {10, 0, 0}}}}, {}}};
  EXPECT_EQ(Write(drawings::WriteTriangleFile, "{Enter}"),
            "  X1   Y1   Z1   X2   Y2   Z2   X3    Y3    Z3  PenNo\r\n 0\r\n");
}

}  // namespace
