/*
 * Turns lines of mathematics into one string of HTML and sets it as the content of a div inside
 * the view's own element. SetLines wraps each line, AppendRuns walks its runs recursively, and
 * Escaped keeps their text from being read as tags.
 */
#include "platform/web/web_math_view_peer.h"

#include "platform/components/math_view.h"
#include "platform/web/dom.h"

namespace {

// Works byte by byte, yet leaves UTF-8 whole: no byte of a multibyte character equals one of these
// four. The three bytes of a<b become six.
std::string Escaped(const std::string& text) {
  std::string html;
  html.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

// Only appends, so a nested call writes between its parent's opening and closing spans: a root in
// a fraction's Upper lands wholly inside zw-num.
void AppendRuns(std::string& html, const TMath& math) {
  for (const TMathRun& run : math) {
    switch (run.Kind) {
      case TRunKind::Text:
        html += Escaped(run.Text);
        break;
      case TRunKind::Fraction:
        html += "<span class=\"zw-frac\"><span class=\"zw-num\">";
        AppendRuns(html, run.Upper);
        html += "</span><span class=\"zw-den\">";
        AppendRuns(html, run.Lower);
        html += "</span></span>";
        break;
      case TRunKind::Root:
        html +=
            "<span class=\"zw-root\"><span class=\"zw-radical\">√</span>"
            "<span class=\"zw-radicand\">";
        AppendRuns(html, run.Upper);
        html += "</span></span>";
        break;
    }
  }
}

}  // namespace

TWebMathViewPeer::TWebMathViewPeer(TMathView& view, TWebElement* parent)
    : TWebPeerOf(view, "div", "zw-math", parent), lines_(zw_create("div", Element())) {
  zw_set_attribute(Element(), "role", "group");
}

TWebMathViewPeer::~TWebMathViewPeer() { zw_destroy(lines_); }

void TWebMathViewPeer::SetLines(const std::vector<TMathLine>& lines) {
  // Each line drawn for the eye, and read in words.
  std::string html;
  for (const TMathLine& line : lines) {
    html += "<div class=\"zw-math-line\"><span aria-hidden=\"true\">";
    AppendRuns(html, line.Visual);
    html += "</span><span class=\"zw-live\">" + Escaped(line.Reading) + "</span></div>";
  }
  zw_set_html(lines_, html.c_str());
}
