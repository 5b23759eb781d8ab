#include "app/sidefile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cstdio>

#include "game/services.h"
#include "platform/files.h"

namespace {

// Larger side files are refused: a long game's log and samples take well under a megabyte.
constexpr size_t kSideFileLimit = size_t(16) << 20;

std::vector<TSideSection>& Sections() {
  static std::vector<TSideSection> sections;
  return sections;
}

// FNV-1a of the record, as 16 hex digits: which record the side file belongs to.
std::string RecordSum(const std::vector<uint8_t>& record) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint8_t b : record) h = (h ^ b) * 0x100000001b3ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace

TSideSectionHandle::~TSideSectionHandle() {
  if (!name_.empty())
    std::erase_if(Sections(), [this](const TSideSection& s) { return s.Name == name_; });
}

TSideSectionHandle AddSideSection(TSideSection section) {
  std::erase_if(Sections(), [&](const TSideSection& s) { return s.Name == section.Name; });
  std::string name = section.Name;
  Sections().push_back(std::move(section));
  return TSideSectionHandle(std::move(name));
}

std::string SideFileName(const std::string& recordPath) { return recordPath + ".json"; }

void WriteSideFile(const std::string& recordPath, const std::vector<uint8_t>& record) {
  QJsonObject file{{"record", QString::fromStdString(RecordSum(record))}};
  for (const TSideSection& s : Sections())
    if (s.Write) file[QString::fromStdString(s.Name)] = s.Write();
  const QByteArray bytes = QJsonDocument(file).toJson(QJsonDocument::Compact);
  plat::WriteRecord(SideFileName(recordPath), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void FreshSideSections() {
  for (const TSideSection& s : Sections())
    if (s.Fresh) s.Fresh();
}

std::string ReadSideFile(const std::string& recordPath, const std::vector<uint8_t>& record) {
  const std::string path = SideFileName(recordPath);
  std::vector<char> bytes;
  try {
    bytes = plat::ReadRegularFile(plat::ResolvePath(path), kSideFileLimit, path);
  } catch (const TFileError& e) {
    FreshSideSections();
    // No side file at all is an older save: nothing to tell.
    bool missing = true;
    try {
      plat::ResolvePath(path);
      missing = false;
    } catch (const TFileError&) {
    }
    return missing ? "" : std::string(e.what()) + "; the game's log starts afresh";
  }
  QJsonParseError error{};
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray(bytes.data(), qsizetype(bytes.size())), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) {
    FreshSideSections();
    return TFileError(path, "is not a JSON object; the game's log starts afresh").what();
  }
  // Left by another record of that name (one copied in, or a save whose
  // record could not be written): this record has none of its own.
  if (doc.object()["record"].toString().toStdString() != RecordSum(record)) {
    FreshSideSections();
    return "";
  }
  const QJsonObject file = doc.object();
  std::vector<std::string> unread;
  for (const TSideSection& s : Sections()) {
    const QString key = QString::fromStdString(s.Name);
    if (!file.contains(key)) {
      if (s.Fresh) s.Fresh();
      continue;
    }
    if (!s.Read || !s.Read(file[key])) {
      if (s.Fresh) s.Fresh();
      unread.push_back(s.Name);
    }
  }
  if (unread.empty()) return "";
  std::string names;
  for (const std::string& n : unread) names += (names.empty() ? "" : ", ") + n;
  return TFileError(path, "the section " + names + " cannot be read and starts afresh").what();
}

void DeleteSideFile(const std::string& recordPath) {
  try {
    plat::DeleteFile(SideFileName(recordPath));
  } catch (const TFileError&) {
    // None, or not removable: a later save replaces it, a load checks it.
  }
}
