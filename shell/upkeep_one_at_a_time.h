#pragma once
// Compact Database and Erase Unawarded Badge Marks let waiting window events run while they work, and the
// menus stay enabled meanwhile. A second start of either while one runs is ignored: each command claims the
// one slot for as long as it runs.
namespace quill {

class OneUpkeepAtATime {
  public:
    OneUpkeepAtATime();  // claims the slot when it is free
    ~OneUpkeepAtATime();
    OneUpkeepAtATime(const OneUpkeepAtATime&) = delete;
    OneUpkeepAtATime& operator=(const OneUpkeepAtATime&) = delete;

    bool claimed() const { return claimed_; }

  private:
    bool claimed_;
};

}  // namespace quill
