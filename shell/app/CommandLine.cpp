// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "shell/Translations.h"
#include "texts/CommandLineTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace shell::app {

namespace {

QString tr(texts::UserText text)
{
    return QString::fromStdString(texts::Tr(text));
}

// Qt's own options, which QApplication takes out of the arguments later:
// known here, and left out of the help, so that the arguments can be judged
// before a desktop is needed.
void describeQtOptions(QCommandLineParser &parser)
{
    static const char *const withValue[] = {
        "platform",      "platformpluginpath",
        "platformtheme", "plugin",
        "qmljsdebugger", "qwindowgeometry",
        "qwindowicon",   "qwindowtitle",
        "session",       "display",
        "geometry",      "style",
        "stylesheet",    "dialogs",
        "fontengine",
    };
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void describe(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLSPAN_VERSION));
    parser.setApplicationDescription(tr(texts::kWindowDescription));
    // "-x.qsf" is one word, never the options x, ., q, s and f.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        QCommandLineOption(QStringLiteral("port"), tr(texts::kWindowPortOption), QStringLiteral("ADDRESS")));
    parser.addPositionalArgument(QStringLiteral("FILE.qsf"), tr(texts::kWindowFileArgument),
                                 QStringLiteral("[FILE.qsf]"));
    describeQtOptions(parser);
}

// The argument that holds the first unknown option, or empty.
QString unknownArgument(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString &a = arguments[i];
        QString name = a;
        while (name.startsWith('-'))
            name.remove(0, 1);
        name = name.section('=', 0, 0);
        if (a.startsWith('-') && unknown.contains(name))
            return a;
    }
    return {};
}

// Whether `parser` takes `arguments`: known options, one file at most.
bool acceptable(QCommandLineParser &parser, const QStringList &arguments)
{
    return parser.parse(arguments) && parser.positionalArguments().size() <= 1;
}

// Says why the arguments are wrong and ends the process (status 1).
[[noreturn]] void refuse(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.errorText().isEmpty()) {
        std::fprintf(stderr, "quillspan: %s\n", qPrintable(parser.errorText()));
        const QString argument = unknownArgument(parser, arguments);
        if (!argument.isEmpty())
            std::fprintf(stderr, "quillspan: %s\n",
                         texts::Tr(texts::kWindowNotAnOption, {argument.toStdString()}).c_str());
    } else {
        std::fprintf(stderr, "quillspan: %s\n", texts::Tr(texts::kWindowOneFile).c_str());
    }
    std::exit(1);
}

} // namespace

void AnswerWithoutWindow(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    const bool fine = acceptable(parser, arguments);
    const bool help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (fine && !help && !version)
        return;
    QCoreApplication app(argc, argv); // no GUI: no desktop needed
    QCoreApplication::setApplicationName(QStringLiteral("quillspan"));
    if (version && !help)
        parser.showVersion();
    // The help or the refusal in the user's language: described again now
    // that the catalogue is loaded.
    const Translations translations;
    QCommandLineParser worded;
    describe(worded);
    if (!acceptable(worded, arguments) && !help)
        refuse(worded, arguments);
    worded.showHelp(0);
}

std::string FileToOpen(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (!acceptable(parser, arguments))
        refuse(parser, arguments);
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? std::string() : QFileInfo(files[0]).absoluteFilePath().toStdString();
}

std::string PortToUse(int argc, char **argv)
{
    // Read from argv itself: an address need not be text in any encoding.
    std::string port;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--port" && i + 1 < argc)
            port = argv[++i];
        else if (arg.rfind("--port=", 0) == 0)
            port = arg.substr(7);
    }
    return port;
}

} // namespace shell::app
