// The side file of a saved game: Save\NAME.sav.json beside the record
// NAME.sav (which stays as it is), one JSON object of named sections. What a
// feature keeps beside the record is one section, added with one call;
// the log and the statistics are two.
//
// Never NAME.sav.XXXXXX, the pattern of the temporaries that the start-up
// sweep deletes. A save without a side file of its own (none, or one left by
// another record of that name), or a section it lacks, starts that section
// fresh; a side file that cannot be read starts every section fresh and says
// so. The load goes on either way.
#pragma once

#include <QJsonValue>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TSideSection {
  std::string Name;                           // the key in the side file
  std::function<QJsonValue()> Write;          // what the section keeps
  std::function<bool(const QJsonValue&)> Read;  // false: not usable, then Fresh
  std::function<void()> Fresh;                // a new game, or nothing to read
};

// Adds a section (one of the same name is replaced) for as long as the
// returned handle is kept; ending it removes the section.
class TSideSectionHandle {
 public:
  TSideSectionHandle() = default;
  explicit TSideSectionHandle(std::string name) : name_(std::move(name)) {}
  ~TSideSectionHandle();
  TSideSectionHandle(TSideSectionHandle&& other) noexcept : name_(std::move(other.name_)) {
    other.name_.clear();
  }
  TSideSectionHandle& operator=(TSideSectionHandle&&) = delete;

 private:
  std::string name_;
};
[[nodiscard]] TSideSectionHandle AddSideSection(TSideSection section);

// The side file's name for a record's (Save\NAME.sav -> Save\NAME.sav.json).
std::string SideFileName(const std::string& recordPath);

// Writes the side file of the record whose bytes are `record` (it names
// them, so a side file left from another save is known), through a locked
// temporary renamed over the target. Throws TFileError.
void WriteSideFile(const std::string& recordPath, const std::vector<uint8_t>& record);

// Reads every section of the record's side file. Returns "" when all is
// well (also when there is none: every section fresh), else the problem,
// after every section was made fresh.
std::string ReadSideFile(const std::string& recordPath, const std::vector<uint8_t>& record);

// Every section fresh, as for a new game.
void FreshSideSections();

// The record's side file removed too, when there is one; never throws.
void DeleteSideFile(const std::string& recordPath);
