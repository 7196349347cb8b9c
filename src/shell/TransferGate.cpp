/*
 * Wraps the window's time service and prompter so that user actions run inside a transfer's yields
 * cannot start an event loop of their own. CountedTime raises a depth counter for as long as each
 * pause or yield lasts. TransferBegins marks the depth at that moment. Shut holds while a transfer
 * runs and the depth is above that mark, that is, within one of its yields. GatedPrompter asks
 * Shut on every gated call: boxes then go through show without waiting, and questions, file
 * dialogs, menus and modal dialogs give an empty answer and say the refusal through say_.
 */
#include "shell/TransferGate.h"

#include "shell/StatusTexts.h"

namespace zv {

// The window's time service, counting the yields and pauses under way.
class TransferGate::CountedTime final : public device::TimeService {
 public:
  explicit CountedTime(device::TimeService& inner) : inner_(inner) {}
  void pause(int ms) override {
    const Turn turn(depth_);
    inner_.pause(ms);
  }
  void yield() override {
    const Turn turn(depth_);
    inner_.yield();
  }
  std::int64_t nowMs() override { return inner_.nowMs(); }
  int depth() const { return depth_; }

 private:
  // Holds depth raised for one pause or yield and lowers it again on every way out, so nested
  // yields stack.
  struct Turn {
    explicit Turn(int& depth) : depth_(depth) { ++depth_; }
    ~Turn() { --depth_; }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    int& depth_;
  };
  device::TimeService& inner_;
  int depth_ = 0;
};

// The window's prompter: while the gate is shut, boxes are shown without waiting and questions,
// file dialogs, menus and modal dialogs are refused (an empty answer) and said.
class TransferGate::GatedPrompter final : public Prompter {
 public:
  // Keeps a reference to the gate, so the gate must outlive every use of prompter().
  GatedPrompter(Prompter& inner, const TransferGate& gate) : inner_(inner), gate_(gate) {}

  // A refused question counts as "no", and the real confirm is never asked.
  bool confirm(const QString& text) override { return !Refused() && inner_.confirm(text); }
  void inform(const QString& text) override {
    if (!ShownWithoutWaiting(Box::Information, text)) inner_.inform(text);
  }
  void caution(const QString& text) override {
    if (!ShownWithoutWaiting(Box::Caution, text)) inner_.caution(text);
  }
  void plain(const QString& text) override {
    if (!ShownWithoutWaiting(Box::Plain, text)) inner_.plain(text);
  }
  QString openFile(const QString& filter) override { return Refused() ? QString() : inner_.openFile(filter); }
  QString saveFile(const QString& filter, const QString& extension) override {
    return Refused() ? QString() : inner_.saveFile(filter, extension);
  }
  QString chooseMenuItem(const QStringList& items, const QPoint& globalPos) override {
    // A menu says "Menu refused during a transfer." instead of kNotDone.
    if (gate_.Shut()) {
      gate_.Refuse("Menu");
      return {};
    }
    return inner_.chooseMenuItem(items, globalPos);
  }
  void runModal(QDialog& dialog) override {
    if (!Refused()) inner_.runModal(dialog);
  }
  // Neither show nor ask is gated; ask reports its answer through `answered`.
  void show(Box box, const QString& text) override { inner_.show(box, text); }
  std::unique_ptr<Question> ask(const QString& text, std::function<void(bool ok)> answered) override {
    return inner_.ask(text, std::move(answered));
  }

 private:
  bool Refused() const {
    if (!gate_.Shut()) return false;
    gate_.say_(status::kNotDone);
    return true;
  }
  // True when the box was already shown through show, so the caller skips the waiting call.
  bool ShownWithoutWaiting(Box box, const QString& text) {
    if (!gate_.Shut()) return false;
    inner_.show(box, text);
    return true;
  }

  Prompter& inner_;
  const TransferGate& gate_;
};

// Members are built in declaration order, so say_ is set before the prompter that uses it.
TransferGate::TransferGate(device::TimeService& time, Prompter& prompter, Say say)
    : say_(std::move(say)),
      time_(std::make_unique<CountedTime>(time)),
      prompter_(std::make_unique<GatedPrompter>(prompter, *this)) {}

TransferGate::~TransferGate() = default;

device::TimeService& TransferGate::time() { return *time_; }
Prompter& TransferGate::prompter() { return *prompter_; }

void TransferGate::TransferBegins() {
  transfer_ = true;
  // If a transfer begins inside a yield at depth 1, only yields deeper than 1 shut the gate.
  transferDepth_ = time_->depth();
}

void TransferGate::TransferEnds() { transfer_ = false; }

// Transfer begun at depth 0: inside its pause the depth is 1, so Shut is true. Its own code
// between pauses sees depth 0, so Shut is false.
bool TransferGate::Shut() const { return transfer_ && time_->depth() > transferDepth_; }

void TransferGate::Refuse(const QString& what) const { say_(status::Refused(what)); }

}  // namespace zv
