/*
 * Turns the program's arguments into a LaunchRequest and supplies the texts, start directory and
 * help path that go with it. One option table feeds both the parser and the help text, so an
 * option added there is accepted and listed, though its flag must still be read by hand. Usage
 * mistakes come back as text in the request, and nothing is printed here. Parsing has to come
 * before EnterLaunchDirectory, because a relative file name is resolved against the current
 * directory.
 */
#include "app/launch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "fundolo_version.h"
#include "platform/platform.h"

#ifndef FUNDOLO_HELP_FROM_BINDIR
// The build passes the installed layout; this is the GNU one.
#define FUNDOLO_HELP_FROM_BINDIR "../share/fundolo/help/help.htm"
#endif

namespace fundolo::gui {

namespace {

struct OptionText {
  QStringList names;
  const char* description;  // lines of the help text, joined by "\n"
};

// The options, in the order --help lists them.
const OptionText kOptions[] = {
    {{QStringLiteral("desktop")},
     "デスクトップのメニューやファイルから起動したものとして、ドキュメント\n"
     "フォルダー (~/ドキュメント、~/Documents、なければ作ります) を作業\n"
     "フォルダーにします (デスクトップエントリーが使います)"},
    {{QStringLiteral("h"), QStringLiteral("help")}, "この説明を表示します"},
    {{QStringLiteral("v"), QStringLiteral("version")}, "バージョンを表示します"},
};

// A one-letter name gets one dash and a longer one two, so {"h", "help"} gives "-h, --help".
QString OptionNames(const QStringList& names) {
  QStringList shown;
  for (const QString& n : names) shown << (n.size() == 1 ? "-" : "--") + n;
  return shown.join(QStringLiteral(", "));
}

}  // namespace

LaunchRequest ParseLaunchArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  // Without this mode "-help" would be read as the separate letters h, e, l and p; with it, it
  // means "--help".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const OptionText& o : kOptions)
    parser.addOption(QCommandLineOption(o.names, QString::fromUtf8(o.description)));
  LaunchRequest r;
  const bool parsed = parser.parse(arguments);
  // Read before the failure check, so a recognised --help is still reported beside an unknown
  // option.
  r.help = parser.isSet(QStringLiteral("help"));
  r.version = parser.isSet(QStringLiteral("version"));
  r.desktop = parser.isSet(QStringLiteral("desktop"));
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    const QString name = unknown.isEmpty() ? QString() : unknown.front();
    r.error = QStringLiteral("不明なオプション '%1'").arg((name.size() == 1 ? "-" : "--") + name);
    return r;
  }
  // An empty optional means too many files, while an empty string inside it means no file was
  // given.
  const std::optional<QString> file = FileArgument(parser.positionalArguments());
  if (!file)
    r.error = QStringLiteral("ファイルは一つだけ指定できます");
  else
    r.file = *file;
  return r;
}

QString LaunchHelpText() {
  QString text = QStringLiteral(
      "使い方: fundolo [オプション] [ファイル.nuk | ファイル.bek]\n"
      "\n"
      "木造住宅の布基礎・べた基礎を長期許容応力度で検討する計算シートです。\n"
      "ファイルを指定すると、「開く(O)」と同じように開きます。端末から起動したときは\n"
      "現在のフォルダーを作業フォルダーにします。荷重の表 kaj1.txt、kaj2.txt と\n"
      "印刷の図 zu1.bmp、zu2.bmp は作業フォルダーに置かれます。\n"
      "\n"
      "オプション:\n");
  for (const OptionText& o : kOptions) {
    const QString names = OptionNames(o.names);
    const QStringList lines = QString::fromUtf8(o.description).split(QLatin1Char('\n'));
    // Only the first line carries the names, left-aligned in 15 columns: "-h, --help" gets five
    // spaces of padding. Continuation lines get 15 blanks, which keeps the descriptions aligned.
    for (qsizetype i = 0; i < lines.size(); ++i)
      text += QStringLiteral("  %1  %2\n").arg(i == 0 ? names : QString(), -15).arg(lines[i]);
  }
  text += QStringLiteral(
      "\n"
      "終了コード: 0 正常に終了した、2 使い方の誤り\n"
      "\n"
      "環境変数:\n"
      "  SOURCE_DATE_EPOCH  印刷、PDF、テキスト保存の日時に、現在の時刻の代わりにこの時刻\n"
      "                   (1970-01-01 00:00:00 UTC からの秒数、地方時で表示) を使います\n");
  return text;
}

// The literals are joined at compile time, so FUNDOLO_VERSION must be a string literal.
QString LaunchVersionText() { return QStringLiteral("fundolo " FUNDOLO_VERSION "\n"); }

std::optional<QString> FileArgument(const QStringList& arguments) {
  if (arguments.size() > 1) return std::nullopt;
  if (arguments.isEmpty() || arguments.front().isEmpty()) return QString();
  return QFileInfo(arguments.front()).absoluteFilePath();
}

std::optional<QString> EnterLaunchDirectory(bool fromDesktop) {
  if (!fromDesktop) return std::nullopt;
#ifdef _WIN32
  // The folder Explorer shows as "ドキュメント", wherever the user has moved it.
  const QString documents = QString::fromStdWString(platform::DocumentsFolder().wstring());
#else
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
  // Without a documents folder that can be made, the directory the desktop
  // chose (usually the home folder) is still better than failing to start.
  if (documents.isEmpty() || !QDir().mkpath(documents) || !QDir::setCurrent(documents))
    return std::nullopt;
  // mkpath also succeeds for an existing folder, so here the process is already working in it.
  return documents;
}

QString InstalledHelpPage() {
  // cleanPath folds the ".." textually, without checking that the page exists: /usr/bin becomes
  // /usr/share/fundolo/help/help.htm with the default layout.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QString::fromUtf8(FUNDOLO_HELP_FROM_BINDIR));
}

}  // namespace fundolo::gui
