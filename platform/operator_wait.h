#pragma once
// The program waits for the operator: a message, a question, a modal
// window. Another program on the same database must not wait for the
// operator too, so no write transaction may stay open meanwhile. Work
// that holds one from step to step (an import storing its contacts in
// batches) registers a holder, which lets the transaction go (commits
// what is done) when a wait begins and takes it again when that wait
// ends; everything else ends its transaction before it asks.
//
//   OperatorWait wait;  // for as long as the modal run shows
//
//   OperatorWait::Holder holder([&] { commit(); }, [&] { beginAgain(); });
//
// The windows run inside one another's modal runs (the log window inside
// the main window's, a notice inside the log window's): a wait lets go
// what is held when it begins, and takes back just that.

#include <algorithm>
#include <functional>
#include <vector>

namespace qy {

class OperatorWait {
 public:
  class Holder {
   public:
    Holder(std::function<void()> release, std::function<void()> retake)
        : release_(std::move(release)), retake_(std::move(retake)) {
      holders().push_back(this);
    }
    ~Holder() { std::erase(holders(), this); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

   private:
    friend class OperatorWait;
    std::function<void()> release_, retake_;
    bool held_ = true;
  };

  OperatorWait() {
    // A holder may register or leave while another lets go: the list is
    // read as it stands now.
    const std::vector<Holder*> now = holders();
    for (Holder* h : now)
      if (h->held_) {
        h->held_ = false;
        released_.push_back(h);
        h->release_();
      }
  }
  ~OperatorWait() {
    for (Holder* h : released_)
      if (std::find(holders().begin(), holders().end(), h) != holders().end()) {
        // Held again once taken: a wait that a failure to take it brings
        // (a message) leaves it alone.
        h->retake_();
        h->held_ = true;
      }
  }
  OperatorWait(const OperatorWait&) = delete;
  OperatorWait& operator=(const OperatorWait&) = delete;

 private:
  static std::vector<Holder*>& holders() {
    static std::vector<Holder*> list;
    return list;
  }
  std::vector<Holder*> released_;
};

}  // namespace qy
