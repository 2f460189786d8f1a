// The floor of any Qt program that shows a note: read the file, put it into a QPlainTextEdit,
// show the window. Nothing else, so that whatever Papirel costs above it is Papirel's own.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QPlainTextEdit editor;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            editor.setPlainText(QString::fromUtf8(file.readAll()));
    }
    editor.resize(456, 318);
    editor.show();
    return QApplication::exec();
}
