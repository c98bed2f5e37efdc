/*
 * Builds the document as one growing string. The constructor writes the header, later calls append
 * a line indented two spaces per open level, and finish() closes the root and hands the text over.
 * Nothing checks the structure: callers must pair begin and end calls and write a key before each
 * value in a dict.
 */
#include "plist.h"

#include <cstdio>

namespace assets {

namespace {

// Each input character is looked at once, so the ampersand of an entity just written is not
// escaped again.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string decimal(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

PlistWriter::PlistWriter() {
  xml_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n";
}

void PlistWriter::line(std::string_view text) {
  xml_.append(static_cast<std::size_t>(depth_) * 2, ' ');
  xml_ += text;
  xml_ += '\n';
}

PlistWriter& PlistWriter::beginDict() {
  line("<dict>");
  ++depth_;
  return *this;
}

PlistWriter& PlistWriter::endDict() {
  // Depth drops before the tag is written, so it lines up with its opening tag.
  --depth_;
  line("</dict>");
  return *this;
}

PlistWriter& PlistWriter::beginArray() {
  line("<array>");
  ++depth_;
  return *this;
}

PlistWriter& PlistWriter::endArray() {
  --depth_;
  line("</array>");
  return *this;
}

PlistWriter& PlistWriter::key(std::string_view name) {
  line("<key>" + escaped(name) + "</key>");
  return *this;
}

PlistWriter& PlistWriter::string(std::string_view text) {
  line("<string>" + escaped(text) + "</string>");
  return *this;
}

PlistWriter& PlistWriter::real(double value) {
  line("<real>" + decimal(value, 4) + "</real>");
  return *this;
}

PlistWriter& PlistWriter::integer(long long value) {
  line("<integer>" + std::to_string(value) + "</integer>");
  return *this;
}

std::string PlistWriter::finish() {
  xml_ += "</plist>\n";
  // The text is moved out, so finish() can be called once per writer.
  return std::move(xml_);
}

}  // namespace assets
