#pragma once
#include <algorithm>
#include <vector>

// The live members of one engine stage (animators, particle systems, audio sources), in the
// order they were made. Members join when constructed and leave when destroyed; a member made
// while the stage runs is first visited on the next frame, and one destroyed meanwhile is skipped.
template <class T>
class StageList {
 public:
  void Add(T* member) { members_.push_back(member); }
  void Remove(T* member) {
    auto it = std::find(members_.begin(), members_.end(), member);
    if (it == members_.end()) return;
    if (visiting_ > 0) {
      *it = nullptr;
    } else {
      members_.erase(it);
    }
  }

  template <class F>
  void ForEach(F&& visit) {
    ++visiting_;
    const size_t count = members_.size();
    for (size_t i = 0; i < count; ++i) {
      if (T* member = members_[i]) visit(member);
    }
    if (--visiting_ == 0) std::erase(members_, nullptr);
  }

 private:
  std::vector<T*> members_;
  int visiting_ = 0;
};
