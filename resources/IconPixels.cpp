// Writes a picture's pixels into a C++ header, so that a program can show the picture without
// decoding a file when it starts: decoding loads the image libraries and the toolkit's image
// plugins into every run, for one small icon.
//
// Usage: icon_pixels PICTURE HEADER NAME
// The header holds NAMEWidth, NAMEHeight and NAMEPixels: one 0xAARRGGBB value a pixel, the
// colours premultiplied by alpha as the toolkit paints them, row by row from the top.
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE HEADER NAME\n", argc > 0 ? argv[0] : "icon_pixels");
        return 2;
    }
    const QString picturePath = QString::fromLocal8Bit(argv[1]);
    const QImage picture(picturePath);
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
        return 1;
    }
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const char* name = argv[3];

    std::ofstream header(argv[2], std::ios::binary | std::ios::trunc);
    header << "// Made from " << QFileInfo(picturePath).fileName().toStdString()
           << " by icon_pixels when the program is built.\n"
           << "#pragma once\n\n#include <cstdint>\n\n"
           << "inline constexpr int " << name << "Width = " << image.width() << ";\n"
           << "inline constexpr int " << name << "Height = " << image.height() << ";\n"
           << "inline constexpr std::uint32_t " << name << "Pixels[] = {\n";
    char value[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        header << "   ";
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(value, sizeof value, " 0x%08x,", static_cast<unsigned>(row[x]));
            header << value;
            if (x % 8 == 7 && x + 1 < image.width()) {
                header << "\n   ";
            }
        }
        header << '\n';
    }
    header << "};\n";
    header.close();
    if (!header) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
