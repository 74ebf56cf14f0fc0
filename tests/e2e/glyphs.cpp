// Reads a plain greyscale PGM (P2, maxval 255) of dark text on a light background from its input
// and tells whether the text is drawn with glyphs: it splits each text line into ink segments (runs
// of columns with ink) and counts the distinct segment shapes. Glyphs of a real font give many
// shapes; a font without the glyphs gives none (nothing drawn) or one (the same box every time).
// Prints "lines segments shapes" and exits 0 when there are at least MIN_SHAPES (default 12).
// Usage: glyphs [MIN_SHAPES] < picture.pgm
//
// A program of the build machine's own, run by the screenshot scripts over every picture they take.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {
constexpr int kDark = 110, kLight = 200;

// The picture's numbers after its magic, comments left out; empty when it is no plain PGM.
std::vector<int> ReadNumbers(std::istream& in) {
  std::string word;
  if (!(in >> word) || word != "P2") return {};
  std::vector<int> numbers;
  while (in >> word) {
    if (word[0] == '#') {
      std::getline(in, word);
      continue;
    }
    numbers.push_back(std::atoi(word.c_str()));
  }
  return numbers;
}

struct cPicture {
  int m_nWidth = 0, m_nHeight = 0;
  std::vector<char> m_vInk;  // row by row
  bool Ink(int y, int x) const { return m_vInk[static_cast<size_t>(y) * m_nWidth + x] != 0; }
};

// Ink where a pixel is dark; only rows of the window's light client area count, not its caption
// bar or frame (their ink is left out).
cPicture InkOf(const std::vector<int>& numbers) {
  cPicture picture;
  if (numbers.size() < 3) return picture;
  int width = numbers[0], height = numbers[1];
  if (width <= 0 || height <= 0 || numbers.size() - 3 < static_cast<size_t>(width) * height) return picture;
  picture.m_nWidth = width;
  picture.m_nHeight = height;
  picture.m_vInk.assign(static_cast<size_t>(width) * height, 0);
  const int* pixel = numbers.data() + 3;
  for (int y = 0; y < height; ++y, pixel += width) {
    int light = 0;
    for (int x = 0; x < width; ++x) light += pixel[x] >= kLight;
    if (light < 0.6 * width) continue;
    for (int x = 0; x < width; ++x) picture.m_vInk[static_cast<size_t>(y) * width + x] = pixel[x] < kDark;
  }
  return picture;
}

bool ColumnInk(const cPicture& picture, int top, int bottom, int x) {
  for (int y = top; y <= bottom; ++y)
    if (picture.Ink(y, x)) return true;
  return false;
}

bool RowInk(const cPicture& picture, int y) {
  for (int x = 0; x < picture.m_nWidth; ++x)
    if (picture.Ink(y, x)) return true;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  const int minShapes = argc > 1 ? std::atoi(argv[1]) : 12;
  const cPicture picture = InkOf(ReadNumbers(std::cin));
  int lines = 0, segments = 0;
  std::set<std::string> shapes;
  for (int y = 0; y < picture.m_nHeight;) {
    if (!RowInk(picture, y)) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < picture.m_nHeight && RowInk(picture, y)) ++y;
    const int bottom = y - 1;
    ++lines;
    for (int x = 0; x < picture.m_nWidth;) {
      if (!ColumnInk(picture, top, bottom, x)) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < picture.m_nWidth && ColumnInk(picture, top, bottom, x)) ++x;
      std::string shape;
      for (int r = top; r <= bottom; ++r) {
        for (int c = left; c < x; ++c) shape += picture.Ink(r, c) ? '1' : '0';
        shape += '/';
      }
      ++segments;
      shapes.insert(shape);
    }
  }
  std::printf("%d %d %zu\n", lines, segments, shapes.size());
  return static_cast<int>(shapes.size()) >= minShapes ? 0 : 1;
}
