/*
 * Splits text into paragraphs at "#", wraps each into lines, then places the lines relative to the
 * drawing position. All widths come from the caller's measure, and wrapping must finish first
 * because vertical alignment depends on the number of lines.
 */
#include "runtime/video/TextLayout.h"

namespace rt {
namespace {
// Adds at least one line even for an empty paragraph, so "##" leaves a blank line. Without
// wrapping, spaces are kept as they are.
void wrapParagraph(std::string_view paragraph, double wrapWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
  if (wrapWidth <= 0) {
    lines.emplace_back(paragraph);
    return;
  }
  std::string line;
  size_t pos = 0;
  while (pos < paragraph.size()) {
    const size_t wordStart = paragraph.find_first_not_of(' ', pos);
    if (wordStart == std::string_view::npos) break;
    size_t wordEnd = paragraph.find(' ', wordStart);
    if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
    const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);

    std::string longer = line;
    longer.append(paragraph.substr(pos, wordStart - pos));
    longer.append(word);
    // At 10 pixels a character and a wrapWidth of 60, "ab cd" (50) fits but "ab cd ef" (80) does
    // not, so "ef" starts a new line.
    if (!line.empty() && measure.width(longer) > wrapWidth) {
      lines.push_back(std::move(line));
      line = std::string(word);  // the spaces before a wrapped word go with the break
    } else {
      line = std::move(longer);
    }
    pos = wordEnd;
  }
  lines.push_back(std::move(line));
}
}  // namespace

std::vector<TextLine> layoutText(std::string_view text, double wrapWidth, double lineSeparation, HAlign halign,
                                 VAlign valign, const TextMeasure& measure) {
  std::vector<std::string> texts;
  for (size_t start = 0;;) {
    const size_t end = text.find('#', start);
    wrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), wrapWidth,
                  measure, texts);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  const double step = lineSeparation > 0 ? lineSeparation : measure.lineSkip;
  const double height = step * static_cast<double>(texts.size());
  const double top = valign == VAlign::Top ? 0 : valign == VAlign::Middle ? -height / 2 : -height;

  std::vector<TextLine> lines;
  lines.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    TextLine line;
    line.width = measure.width(texts[i]);
    line.dx = halign == HAlign::Left ? 0 : halign == HAlign::Center ? -line.width / 2 : -line.width;
    line.dy = top + step * static_cast<double>(i);
    line.text = std::move(texts[i]);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace rt
