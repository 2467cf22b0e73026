#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "game/persistence/DBFieldText.h"
#include "game/persistence/WriteableDBRecord.h"

// One column of a record class: its name in the table, whether a hash row protects it and the
// text that replaces a value whose hash fails, and the record member it stores. A record class
// lists its columns once, in declaration order; the table adds "id" after them.
class DBField {
 public:
  template <class Record, class T>
  DBField(std::string name, T Record::*member) : DBField(std::move(name), member, false, "") {}

  template <class Record, class T>
  static DBField Protected(std::string name, T Record::*member, std::string rollbackValue) {
    return DBField(std::move(name), member, true, std::move(rollbackValue));
  }

  const std::string& name() const { return name_; }
  bool cheatProtected() const { return cheatProtected_; }
  const std::string& rollbackValue() const { return rollbackValue_; }

  // The column text of the record's value; none for a null string.
  std::optional<std::string> Text(const WriteableDBRecord& record) const { return toText_(record); }
  // False, leaving the value as it was, when the text does not convert.
  bool Assign(WriteableDBRecord& record, const std::string& text) const {
    return fromText_(record, text);
  }

 private:
  template <class Record, class T>
  DBField(std::string name, T Record::*member, bool cheatProtected, std::string rollbackValue)
      : name_(std::move(name)),
        cheatProtected_(cheatProtected),
        rollbackValue_(std::move(rollbackValue)),
        toText_([member](const WriteableDBRecord& record) -> std::optional<std::string> {
          return DBFieldText::ToText(static_cast<const Record&>(record).*member);
        }),
        fromText_([member](WriteableDBRecord& record, const std::string& text) {
          return DBFieldText::FromText(text, static_cast<Record&>(record).*member);
        }) {
    static_assert(std::is_base_of_v<WriteableDBRecord, Record>);
  }

  std::string name_;
  bool cheatProtected_;
  std::string rollbackValue_;
  std::function<std::optional<std::string>(const WriteableDBRecord&)> toText_;
  std::function<bool(WriteableDBRecord&, const std::string&)> fromText_;
};
