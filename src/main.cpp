// SPDX-License-Identifier: GPL-3.0-or-later
// Parlavista: a picture-vocabulary trainer for pupils learning French.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/ContentLayers.h"
#include "app/Fonts.h"
#include "app/PictureFile.h"
#include "app/Program.h"
#include "app/Recording.h"
#include "index/Shell.h"

namespace {

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The packaged pack: beside the program in the build tree, else where the install puts it.
QString packagedFolder() {
    return content_layers::packagedFolder(QCoreApplication::applicationDirPath(),
                                          QStringLiteral(PARLAVISTA_DATA_FROM_PROGRAM));
}

// The user's and the site's folders, read before the pack.
QStringList overlayFolders(const QString& packaged) {
    return content_layers::overlayFolders({packaged, QStringLiteral(PARLAVISTA_PACKAGED_DATA)});
}

// --check-content: the report, and whether something is wrong.
int checkContent() {
    const QString packaged = packagedFolder();
    const QStringList overlays = overlayFolders(packaged);
    const ContentResolver pictures(content_layers::layers(overlays, packaged, QStringLiteral("Pictures")));
    ContentResolver sounds(content_layers::layers(overlays, packaged, QStringLiteral("Sounds")));
    sounds.setStandIns(QStringLiteral("wav"), recordingStandIns());
    const content_check::Report report = content_check::check(pictures, sounds);
    print(stdout, content_check::describe(report));
    return report.faulty() ? 1 : 0;
}

// The options that print and end; -1 for none of them (the program runs).
int printAndEnd(const command_line::Choice& choice) {
    switch (choice.action) {
        case command_line::Action::Help:
            print(stdout, command_line::helpText());
            return 0;
        case command_line::Action::Version:
            print(stdout, command_line::versionText(QStringLiteral(PARLAVISTA_VERSION)));
            return 0;
        case command_line::Action::CheckContent:
            return checkContent();
        case command_line::Action::Unknown:
            print(stderr,
                  QStringLiteral("parlavista: unknown option '%1'\nTry 'parlavista --help'.\n").arg(choice.unknown));
            return 2;
        case command_line::Action::Run:
            break;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    {
        // The options that print and end need no display: read before one is opened. Qt's own
        // options (-platform ...) are only known once Qt has taken them, below.
        QStringList arguments;
        for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
        const command_line::Choice early = command_line::choose(arguments);
        if (early.action != command_line::Action::Run && early.action != command_line::Action::Unknown) {
            QCoreApplication application(argc, argv);
            return printAndEnd(early);
        }
    }

    QApplication application(argc, argv);
    // Qt has taken its own options out; what is left is the program's.
    if (const int status = printAndEnd(command_line::choose(QCoreApplication::arguments().mid(1))); status >= 0)
        return status;
    QCoreApplication::setOrganizationName(QStringLiteral("Parlavista"));
    QCoreApplication::setApplicationName(QStringLiteral("Parlavista"));
    // The program ends only through its exit, never because its last window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();

    const QString packaged = packagedFolder();
    Program program({.appFolder = packaged, .overlayFolders = overlayFolders(packaged)});
    // Read through the picture reader, which refuses what is not a small sound picture file.
    const QString iconPath = program.picturePath(QStringLiteral("Icon.png"));
    const QImage icon = pictures::decode(iconPath, pictures::inspect(iconPath), {});
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    Shell shell;
    shell.start();
    return QApplication::exec();
}
