/*
 * Loads translations from the program's resources, installs them in the application and remembers
 * the resulting language code. UseLanguage sets that shared code, and ReadTextLines consults it on
 * each call to choose a localized names file. A skin's names therefore follow the language only if
 * UseLanguage ran before they were read.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/files.h"

namespace {

const QString kQmFolder = QStringLiteral(":/i18n");

std::string gLanguage = "en";
QTranslator* gOwn = nullptr;
QTranslator* gQt = nullptr;

// Nulls the caller's own pointer through the reference, so a second call does nothing.
void Drop(QTranslator*& t) {
  if (!t) return;
  QCoreApplication::removeTranslator(t);
  delete t;
  t = nullptr;
}

QString BaseLanguage(const std::string& code) {
  return QString::fromStdString(code).section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
}

}  // namespace

std::vector<std::string> Languages() {
  std::vector<std::string> out{"en"};
  // zelvoria_de.qm has 14 characters: skipping the 9 of the prefix and keeping 14 - 12 = 2 leaves
  // "de".
  for (const QString& qm : QDir(kQmFolder).entryList({QStringLiteral("zelvoria_*.qm")}))
    out.push_back(qm.mid(9, qm.size() - 12).toStdString());
  return out;
}

bool IsKnownLanguage(const std::string& requested) {
  const QString base = BaseLanguage(requested).toLower();
  for (const std::string& l : Languages())
    if (QString::fromStdString(l) == base) return true;
  return requested == "C";
}

std::string UseLanguage(const std::string& requested) {
  Drop(gOwn);
  Drop(gQt);
  // Set before loading, so the early return below reports "en" with no translator installed.
  gLanguage = "en";
  const QLocale locale = requested.empty() ? QLocale::system()
                                           : QLocale(QString::fromStdString(requested));
  auto own = new QTranslator;
  if (!own->load(locale, QStringLiteral("zelvoria"), QStringLiteral("_"), kQmFolder)) {
    delete own;
    return gLanguage;
  }
  // Qt's own texts (message box buttons, the parser's messages) in the same language.
  auto qt = new QTranslator;
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    gQt = qt;
    QCoreApplication::installTranslator(gQt);
  } else {
    delete qt;
  }
  gOwn = own;
  QCoreApplication::installTranslator(gOwn);  // the last installed is asked first
  // Taken from the loaded file rather than the request, which may be empty or name a region: a
  // file marked de_AT gives "de".
  gLanguage = BaseLanguage(own->language().toStdString()).toStdString();
  if (gLanguage.empty()) gLanguage = "en";
  return gLanguage;
}

const std::string& CurrentLanguage() { return gLanguage; }

std::vector<std::string> TLanguageFiles::ReadTextLines(const std::string& relPath) {
  const std::string names = "names.txt";
  // The strict size test keeps the separator index below in range, so a bare "names.txt" without a
  // folder does not count.
  const bool isNames =
      relPath.size() > names.size() &&
      QString::fromStdString(relPath.substr(relPath.size() - names.size()))
              .compare(QString::fromStdString(names), Qt::CaseInsensitive) == 0 &&
      (relPath[relPath.size() - names.size() - 1] == '\\' ||
       relPath[relPath.size() - names.size() - 1] == '/');
  if (isNames && gLanguage != "en") {
    // With "de" in use, Skins\space\names.txt becomes Skins\space\names.de.txt.
    const std::string local =
        relPath.substr(0, relPath.size() - names.size()) + "names." + gLanguage + ".txt";
    bool present = true;
    try {
      plat::ResolvePath(local);
    } catch (const TFileError&) {
      present = false;  // no names in this language: the skin's own names.txt
    }
    // Read outside the try, so a localized file that resolves but fails to read raises its error
    // instead of falling back.
    if (present) return plat::ReadTextLines(local);
  }
  return plat::ReadTextLines(relPath);
}
