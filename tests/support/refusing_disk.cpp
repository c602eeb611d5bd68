/*
 * Puts a wrapper in front of SQLite's default file layer: each file opened through it carries the
 * real file just behind itself in memory, and every call is passed on to that real file. Only
 * xWrite consults the one shared DiskState, which the RefusingDisk methods set through plan(), and
 * xSync marks journal files as flushed for the commit-journal case. One-shot plans go back to None
 * after their refusal, while the every-write plans last until work().
 */
#include "tests/support/refusing_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace testsupport {
namespace {

enum class Plan { None, NthWrite, CommitsJournalWrite, EveryWrite, EveryWriteFromNth };

// One state for the whole test program, shared by every RefusingDisk object and every open file.
struct DiskState {
    std::atomic<Plan> plan{Plan::None};
    // Counts down once per write while a plan that waits for the n-th write is active.
    std::atomic<int> writesToGo{0};
    std::atomic<int> code{SQLITE_FULL};
    // Reset only when a RefusingDisk is made, never by work(), so the count covers that disk's
    // whole life.
    std::atomic<int> refusals{0};
};

DiskState& disk() {
    static DiskState state;
    return state;
}

// A file of the disk: the file of SQLite's own layer it stands for follows it in the same memory.
struct DiskFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool journal;
    bool journalFlushed;  // a commit flushes the journal before it writes the record count
};

sqlite3_vfs*& realVfs() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
}

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<DiskFile*>(file)->real;
}

// Counting examples: with n = 3, writes one and two pass (the count falls to 2, then 1) and the
// third is refused; n = 0 or less refuses the very next write, as n = 1 does.
bool refuses(DiskFile& file) {
    DiskState& state = disk();
    switch (state.plan.load()) {
        case Plan::None:
            return false;
        case Plan::EveryWrite:
            return true;
        case Plan::EveryWriteFromNth:
            if (--state.writesToGo > 0) {
                return false;
            }
            // From here on every write is refused, with no further counting.
            state.plan = Plan::EveryWrite;
            return true;
        case Plan::NthWrite:
            if (--state.writesToGo > 0) {
                return false;
            }
            break;
        case Plan::CommitsJournalWrite:
            // Only writes to the main journal made after that journal has been synced are refused;
            // every write to the database file passes.
            if (!file.journal || !file.journalFlushed) {
                return false;
            }
            break;
    }
    // One-shot plans end here, so only the one write is refused.
    state.plan = Plan::None;
    return true;
}

int xWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    DiskFile& ours = *reinterpret_cast<DiskFile*>(file);
    if (refuses(ours)) {
        ++disk().refusals;
        // The chosen SQLite code is returned without writing anything, and SQLite handles it as it
        // would a real full or failing disk.
        return disk().code;
    }
    return ours.real->pMethods->xWrite(ours.real, data, amount, offset);
}

int xSync(sqlite3_file* file, int flags) {
    DiskFile& ours = *reinterpret_cast<DiskFile*>(file);
    // Set on every sync of a journal file and never cleared, so every journal write after the
    // first sync can be the refused one.
    ours.journalFlushed = ours.journal;
    return ours.real->pMethods->xSync(ours.real, flags);
}

int xClose(sqlite3_file* file) {
    const int result = real(file)->pMethods->xClose(real(file));
    // A null pMethods marks the file closed, and SQLite does not call xClose on such a file again.
    file->pMethods = nullptr;
    return result;
}

// Every other call goes through unchanged.
int xRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int lock) {
    return real(f)->pMethods->xLock(real(f), lock);
}
int xUnlock(sqlite3_file* f, int lock) {
    return real(f)->pMethods->xUnlock(real(f), lock);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// Files of SQLite's own layer that lack the newer calls have them left out here too.
const sqlite3_io_methods* methodsFor(int version) {
    static const sqlite3_io_methods byVersion[] = {
        {1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
         xFileControl, xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr},
        {2, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
         xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap,
         nullptr, nullptr},
        {3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
         xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch,
         xUnfetch},
    };
    // Versions below 1 get the version 1 table and versions above 3 the version 3 table, so SQLite
    // never sees a call here that the real file lacks.
    return &byVersion[version < 1 ? 0 : (version > 3 ? 2 : version - 1)];
}

int xOpen(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    DiskFile& ours = *reinterpret_cast<DiskFile*>(file);
    // The real file lives in the extra room that szOsFile reserves just past the DiskFile.
    ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
    ours.journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    ours.journalFlushed = false;
    // Kept null until the real open has given the file methods, so SQLite never calls xClose on a
    // wrapper whose real file never opened.
    ours.base.pMethods = nullptr;
    const int result = realVfs()->xOpen(realVfs(), name, ours.real, flags, outFlags);
    if (ours.real->pMethods != nullptr) {
        ours.base.pMethods = methodsFor(ours.real->pMethods->iVersion);
    }
    return result;
}

}  // namespace

void RefusingDisk::install() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        static sqlite3_vfs vfs;
        realVfs() = sqlite3_vfs_find(nullptr);
        // The copy keeps the default layer's other calls and data; only the name, the file size,
        // xOpen and the list link are changed.
        vfs = *realVfs();
        vfs.zName = "quill-refusing-disk";
        vfs.szOsFile = static_cast<int>(sizeof(DiskFile)) + realVfs()->szOsFile;
        vfs.xOpen = xOpen;
        vfs.pNext = nullptr;
        // Registered as the default, so connections opened afterwards use it and those already
        // open keep their old layer.
        sqlite3_vfs_register(&vfs, 1);
    });
}

RefusingDisk::RefusingDisk() {
    install();
    work();
    disk().refusals = 0;
}

namespace {

// The code and the count are stored before the plan, so a write that sees the new plan also sees
// its code and count.
void plan(Plan what, int code, int writesToGo = 0) {
    disk().code = code;
    disk().writesToGo = writesToGo;
    disk().plan = what;
}

int codeOf(RefusingDisk::Refusal refusal) {
    return refusal == RefusingDisk::Full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
}

}  // namespace

void RefusingDisk::refuseWrite(int n, Refusal refusal) {
    plan(Plan::NthWrite, codeOf(refusal), n);
}

void RefusingDisk::refuseTheCommitsJournalWrite(Refusal refusal) {
    plan(Plan::CommitsJournalWrite, codeOf(refusal));
}

void RefusingDisk::refuseEveryWrite(Refusal refusal) {
    plan(Plan::EveryWrite, codeOf(refusal));
}

void RefusingDisk::refuseEveryWriteFrom(int n, Refusal refusal) {
    plan(Plan::EveryWriteFromNth, codeOf(refusal), n);
}

void RefusingDisk::work() {
    // No refusals, and the counter is left as it was.
    plan(Plan::None, SQLITE_FULL);
}

int RefusingDisk::refusals() const {
    return disk().refusals;
}

}  // namespace testsupport
