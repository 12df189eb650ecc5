// Build tool: renders the panel's bitmap fonts from an installed CJK font.
//   fontgen hz <HZ.bin>        the Chinese font file of the panel (ASCII and GB2312 sections)
//   fontgen builtin <file.cpp> the glyph tables of the GUI kit's own fonts
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextCodec>
#include <QTextStream>

#include "format/hzfont.h"

#include <cstdio>
#include <vector>

namespace {

// The faces the glyphs come from. Latin text in fixed cells needs a face whose advance fits
// the cell: a proportional face centred in a narrow cell loses the sides of W, M and m.
// The small hanzi come from a bitmap face drawn for 12 and 16 pixels (an outline face at
// those sizes merges small strokes: 载 would read 載); 24 and 48 from the outline face.
const char kMonoFace[] = "DejaVu Sans Mono";
const char kBitmapFace[] = "WenQuanYi Bitmap Song";
const char kOutlineFace[] = "WenQuanYi Micro Hei";

bool g_failed = false;

QFont face(const char *family, int pixelSize) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixelSize);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap | QFont::NoFontMerging));
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// A face that did not resolve would silently give another font's glyphs.
QFont requireFace(const char *family, int pixelSize) {
  QFont f = face(family, pixelSize);
  const QString got = QFontInfo(f).family();
  if (got.compare(QString::fromLatin1(family), Qt::CaseInsensitive) != 0) {
    std::fprintf(stderr, "fontgen: face \"%s\" at %d px resolved to \"%s\"\n", family, pixelSize, qPrintable(got));
    g_failed = true;
  }
  return f;
}

std::vector<unsigned char> toBits(const QImage &img, int w, int h) {
  int bpl = (w + 7) / 8;
  std::vector<unsigned char> out((size_t)bpl * h, 0);
  for (int y = 0; y < h; ++y) {
    const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qGray(line[x]) < 128) out[(size_t)y * bpl + x / 8] |= (unsigned char)(0x80 >> (x % 8));
  }
  return out;
}

bool blank(const std::vector<unsigned char> &g) {
  for (unsigned char b : g)
    if (b) return false;
  return true;
}

// One glyph of w x h pixels, drawn with its advance centred in the cell and the baseline
// where the face's line box (or, for hanzi, the box of a full square glyph) is centred.
std::vector<unsigned char> drawGlyph(const QString &text, int w, int h, const QFont &font, bool square = false) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  if (!text.isEmpty() && !text.at(0).isSpace()) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(Qt::black);
    p.setFont(font);
    QFontMetrics m(font);
    int adv = m.horizontalAdvance(text);
    int x = (w - adv) / 2;
    int y = (h - m.height()) / 2 + m.ascent();
    if (square) {
      QRect box = m.boundingRect(QChar(0x56FD));  // 国 fills its square
      y = (h - box.height()) / 2 - box.y();
    }
    p.drawText(x, y, text);
  }
  return toBits(img, w, h);
}

// The mono face at the largest size whose advance and line fit a w x h cell.
QFont monoFont(int w, int h) {
  for (int px = h; px > 4; --px) {
    QFont f = requireFace(kMonoFace, px);
    QFontMetrics m(f);
    if (m.horizontalAdvance(QLatin1Char('M')) <= w && m.height() <= h + 1) return f;
  }
  return requireFace(kMonoFace, 5);
}

std::vector<unsigned char> renderAscii(int c, int w, int h) {
  return drawGlyph(QString(QChar(c)), w, h, monoFont(w, h));
}

void appendAscii(QByteArray &file, int w, int h, int first, int last) {
  QFont f = monoFont(w, h);
  for (int c = first; c <= last; ++c) {
    auto g = drawGlyph(QString(QChar(c)), w, h, f);
    file.append(reinterpret_cast<const char *>(g.data()), (qsizetype)g.size());
  }
}

// The cells GB2312 assigns (Qt's "GB2312" codec is GBK and decodes far more): rows A1-A9
// as listed, B0-F7 whole but D7FA-D7FE. Every other cell stays zero.
bool gb2312Assigned(int row, int col) {
  struct span { int row, first, last; };
  static const span kSymbols[] = {
      {0xA1, 0xA1, 0xFE}, {0xA2, 0xB1, 0xE2}, {0xA2, 0xE5, 0xEE}, {0xA2, 0xF1, 0xFC}, {0xA3, 0xA1, 0xFE},
      {0xA4, 0xA1, 0xF3}, {0xA5, 0xA1, 0xF6}, {0xA6, 0xA1, 0xB8}, {0xA6, 0xC1, 0xD8}, {0xA7, 0xA1, 0xC1},
      {0xA7, 0xD1, 0xF1}, {0xA8, 0xA1, 0xBA}, {0xA8, 0xC5, 0xE9}, {0xA9, 0xA4, 0xEF},
  };
  if (row >= 0xB0 && row <= 0xF7) return !(row == 0xD7 && col >= 0xFA);
  for (const span &s : kSymbols)
    if (s.row == row && col >= s.first && col <= s.last) return true;
  return false;
}

// A hanzi-section glyph: the section's face, and the outline face for the symbols the
// bitmap face lacks (so the degree sign, roman numerals and pinyin letters all show).
std::vector<unsigned char> renderCell(const QString &s, int side, const QFont &primary, const QFont &fallback) {
  auto g = drawGlyph(s, side, side, primary, true);
  if (blank(g) && !s.at(0).isSpace() && QFontMetrics(fallback).inFontUcs4(s.at(0).unicode()))
    g = drawGlyph(s, side, side, fallback, true);
  return g;
}

void appendHanzi(QByteArray &file, int side, int firstRow, qsizetype sectionSize, QTextCodec *codec) {
  qsizetype start = file.size();
  int bpl = (side + 7) / 8;
  qsizetype glyph = (qsizetype)bpl * side;
  QFont primary = side <= 16 ? requireFace(kBitmapFace, side) : requireFace(kOutlineFace, side);
  QFont fallback = requireFace(kOutlineFace, side);
  std::vector<unsigned char> none((size_t)glyph, 0);
  for (int row = firstRow; row <= 0xFE && file.size() - start + glyph <= sectionSize; ++row) {
    for (int col = 0xA1; col <= 0xFE && file.size() - start + glyph <= sectionSize; ++col) {
      const std::vector<unsigned char> *g = &none;
      std::vector<unsigned char> drawn;
      if (gb2312Assigned(row, col)) {
        char bytes[2] = {(char)row, (char)col};
        QString s = codec->toUnicode(bytes, 2);
        if (s.size() == 1 && s.at(0) != QChar(0xFFFD)) {
          drawn = renderCell(s, side, primary, fallback);
          g = &drawn;
        }
      }
      file.append(reinterpret_cast<const char *>(g->data()), (qsizetype)g->size());
    }
  }
  file.append(QByteArray(sectionSize - (file.size() - start), '\0'));
}

int writeHz(const QString &path) {
  QTextCodec *codec = QTextCodec::codecForName("GB2312");
  if (!codec) {
    std::fprintf(stderr, "fontgen: no GB2312 codec\n");
    return 1;
  }
  QByteArray file;
  appendAscii(file, 6, 12, HZ_ASCII_FIRST, HZ_ASCII_LAST);
  appendAscii(file, 8, 16, HZ_ASCII_FIRST, HZ_ASCII_LAST);
  appendAscii(file, 12, 24, HZ_ASCII_FIRST, HZ_ASCII_LAST);
  appendAscii(file, 24, 48, HZ_ASCII_FIRST, HZ_ASCII_LAST);
  appendHanzi(file, 12, HZ_FIRST_ROW_SMALL, HZ_HZ12_SIZE, codec);
  appendHanzi(file, 16, HZ_FIRST_ROW_SMALL, HZ_HZ16_SIZE, codec);
  appendHanzi(file, 24, HZ_FIRST_ROW_LARGE, HZ_HZ24_SIZE, codec);
  appendHanzi(file, 48, HZ_FIRST_ROW_LARGE, HZ_HZ48_SIZE, codec);
  if (g_failed) return 1;
  if (file.size() != HZ_FILE_SIZE) {
    std::fprintf(stderr, "fontgen: HZ.bin has %lld bytes\n", (long long)file.size());
    return 1;
  }
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}

void writeMono(QTextStream &s, const char *name, int w, int h, int first, int last) {
  int bpl = (w + 7) / 8;
  s << "static const uint8_t " << name << "_bits[] = {";
  int n = 0;
  for (int c = first; c <= last; ++c) {
    for (unsigned char b : renderAscii(c, w, h)) {
      if (n++ % 16 == 0) s << "\n ";
      s << " 0x" << QString::number(b, 16).rightJustified(2, QLatin1Char('0')) << ",";
    }
  }
  s << "\n};\n";
  s << "const gui_mono_font_data gui_data_" << name << " = {" << w << ", " << h << ", " << bpl << ", " << first
    << ", " << last << ", " << name << "_bits};\n\n";
}

int writeBuiltin(const QString &path) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
  QTextStream s(&out);
  s << "// Generated by fontgen at build time.\n#include \"simulator/kit/gui_fontdata.h\"\n\n";
  writeMono(s, "ascii16", 8, 16, 32, 126);
  writeMono(s, "ascii18", 9, 18, 32, 126);
  writeMono(s, "ascii24", 12, 24, 32, 126);
  writeMono(s, "ascii33", 16, 33, 32, 126);
  writeMono(s, "ascii40", 20, 40, 32, 126);
  writeMono(s, "digits10", 6, 10, '-', ':');
  writeMono(s, "digits16", 8, 16, '+', '9');
  writeMono(s, "digits24", 12, 24, '+', '9');
  writeMono(s, "digits32", 16, 32, '+', '9');
  writeMono(s, "digits40", 20, 40, '+', '9');
  writeMono(s, "digits48", 24, 48, '+', '9');
  writeMono(s, "digits64", 32, 64, '+', '9');
  writeMono(s, "digits95", 48, 95, '+', '9');
  writeMono(s, "digits96", 48, 96, '+', '9');
  return s.status() == QTextStream::Ok && !g_failed ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen hz|builtin <output>\n");
    return 2;
  }
  QString kind = QString::fromLocal8Bit(argv[1]), path = QString::fromLocal8Bit(argv[2]);
  if (kind == QLatin1String("hz")) return writeHz(path);
  if (kind == QLatin1String("builtin")) return writeBuiltin(path);
  return 2;
}
