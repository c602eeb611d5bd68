#pragma once
// A disk that refuses writes when a test says so: a full disk (SQLITE_FULL) or a failing one
// (SQLITE_IOERR_WRITE) under every SQLite file of the test program. It stands in front of SQLite's default
// file layer and passes every call through until a refusal is asked for; only files opened after it was first
// made (or after a Sandbox was) stand on it.
//     testsupport::RefusingDisk disk;
//     disk.refuseEveryWrite(testsupport::RefusingDisk::Full);
//     ... the program's work ...
//     disk.work();
namespace testsupport {

class RefusingDisk {
  public:
    enum Refusal { Full, IoError };

    // Puts the disk under every file opened from now on, once per test program. A Sandbox does it too.
    static void install();

    RefusingDisk();
    // The disk works again.
    ~RefusingDisk() { work(); }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    // The n-th write from now on (1: the next one) is refused, every other goes through.
    void refuseWrite(int n, Refusal refusal);
    // The write a commit makes to the journal once it has flushed it (the journal's record count) is refused:
    // the statements of the transaction went through, its commit fails.
    void refuseTheCommitsJournalWrite(Refusal refusal);
    // Every write is refused until work().
    void refuseEveryWrite(Refusal refusal);
    // The n-th write from now on and every write after it are refused until work(): a disk that fills up.
    void refuseEveryWriteFrom(int n, Refusal refusal);
    void work();

    // How many writes were refused since the disk was made.
    int refusals() const;
};

}  // namespace testsupport
