/*
 * Provides an SQLite VFS that passes its work on to the system's default one, but can make writes
 * fail as a full or broken disk would. Open lets the system open the real file in memory right
 * behind our own File and gives SQLite a method table of ours. From then on each file call arrives
 * with our File, finds the system's file behind it and forwards to that. Write and Truncate first
 * ask SimulatedWriteErrorAt about the file's path and return an error code instead if it names
 * one. DiskVfs registers all this once and returns the name under which a connection can ask for
 * it.
 */
#include "server/store/disk_vfs.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <new>
#include <string>
#include <utility>

#include <sqlite3.h>

#include "base/files.h"

namespace fizzwick::server {
namespace {

constexpr const char* kName = "fizzwick-disk";

sqlite3_vfs* System() {
    // Null asks for the default VFS. Ours is registered as a non-default one, so this cannot find
    // it and forward to itself.
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system;
}

/// Ours first, then the system's file in the same allocation.
struct File {
    // Has to stay the first member: SQLite knows the file only by this address, and Of casts it
    // back to the File.
    sqlite3_file base;
    // Owned, and freed by Close. It is a plain pointer because SQLite supplies the memory and runs
    // no constructor or destructor on it. Null for a file without a name.
    std::string* path;

    // The system's file begins where ours ends: with two 8-byte pointers in File, at byte 16. The
    // szOsFile given in DiskVfs makes SQLite allocate enough for both.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).Real(); }

    /// The SQLite code for a write that the disk refuses now, or SQLITE_OK.
    int Refusal(int code) const {
        // Without a path there is nothing to ask about, so such a file is not refused.
        if (!path) return SQLITE_OK;
        const int error = SimulatedWriteErrorAt(*path);
        if (error == 0) return SQLITE_OK;
        // No space and an exceeded quota both count as a full disk. Any other error takes the
        // caller's code: EIO during Write becomes SQLITE_IOERR_WRITE.
        return error == ENOSPC || error == EDQUOT ? SQLITE_FULL : code;
    }
};

int Close(sqlite3_file* file) {
    File& own = File::Of(file);
    const int result = own.Real()->pMethods->xClose(own.Real());
    // Freed whatever xClose returned, since SQLite does not close the file a second time. The
    // exchange leaves null behind rather than a dangling pointer.
    delete std::exchange(own.path, nullptr);
    return result;
}

int Read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
    return File::RealOf(file)->pMethods->xRead(File::RealOf(file), buffer, size, offset);
}

int Write(sqlite3_file* file, const void* buffer, int size, sqlite3_int64 offset) {
    // Asked before the system's file is touched, so a refused write leaves the file's content as
    // it was.
    if (const int refused = File::Of(file).Refusal(SQLITE_IOERR_WRITE)) return refused;
    return File::RealOf(file)->pMethods->xWrite(File::RealOf(file), buffer, size, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int refused = File::Of(file).Refusal(SQLITE_IOERR_TRUNCATE)) return refused;
    return File::RealOf(file)->pMethods->xTruncate(File::RealOf(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return File::RealOf(file)->pMethods->xSync(File::RealOf(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return File::RealOf(file)->pMethods->xFileSize(File::RealOf(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return File::RealOf(file)->pMethods->xLock(File::RealOf(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return File::RealOf(file)->pMethods->xUnlock(File::RealOf(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return File::RealOf(file)->pMethods->xCheckReservedLock(File::RealOf(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return File::RealOf(file)->pMethods->xFileControl(File::RealOf(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return File::RealOf(file)->pMethods->xSectorSize(File::RealOf(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return File::RealOf(file)->pMethods->xDeviceCharacteristics(File::RealOf(file));
}

// Reached only through the tables of version 2 and up, which are chosen only when the system's
// file has these methods too.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return File::RealOf(file)->pMethods->xShmMap(File::RealOf(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return File::RealOf(file)->pMethods->xShmLock(File::RealOf(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    File::RealOf(file)->pMethods->xShmBarrier(File::RealOf(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return File::RealOf(file)->pMethods->xShmUnmap(File::RealOf(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int size, void** pages) {
    return File::RealOf(file)->pMethods->xFetch(File::RealOf(file), offset, size, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return File::RealOf(file)->pMethods->xUnfetch(File::RealOf(file), offset, pages);
}

/// The first three versions of the methods, the same functions each: a version is only told by what it has.
const sqlite3_io_methods kMethods[] = {
    {1, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
     DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {2, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr},
    {3, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch},
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& own = File::Of(file);
    // SQLite's memory may hold anything, so both fields are set before the first return. Null
    // methods tell SQLite that there is nothing to close.
    own.base.pMethods = nullptr;
    own.path = nullptr;
    const int result = System()->xOpen(System(), name, own.Real(), flags, outFlags);
    const sqlite3_io_methods* real = own.Real()->pMethods;
    // SQLite closes only a file that has methods, which one that failed to open has not.
    if (real == nullptr) return result;
    // SQLite passes no name for some temporary files. The allocation must not throw, as the
    // exception would have to pass through SQLite's C code; if it fails, the path is null and the
    // file simply works without refusals.
    if (name != nullptr) own.path = new (std::nothrow) std::string(name);
    // Offers SQLite no more than the system's file can do, or a forwarded call could go through a
    // null pointer. Version 1 takes entry 0 and version 3 entry 2; a later version 4 would be
    // clamped to 3 and take entry 2 as well.
    own.base.pMethods = &kMethods[std::clamp(real->iVersion, 1, 3) - 1];
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    return System()->xDelete(System(), name, syncFolder);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return System()->xAccess(System(), name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return System()->xFullPathname(System(), name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
    return System()->xDlOpen(System(), name);
}

void DlError(sqlite3_vfs*, int size, char* message) {
    System()->xDlError(System(), size, message);
}

void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return System()->xDlSym(System(), library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) {
    System()->xDlClose(System(), library);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    return System()->xRandomness(System(), size, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return System()->xSleep(System(), microseconds);
}

int CurrentTime(sqlite3_vfs*, double* days) {
    return System()->xCurrentTime(System(), days);
}

int GetLastError(sqlite3_vfs*, int size, char* message) {
    // Where the system's VFS leaves this method out, 0 is returned, for no error.
    return System()->xGetLastError ? System()->xGetLastError(System(), size, message) : 0;
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* milliseconds) {
    return System()->xCurrentTimeInt64(System(), milliseconds);
}

}  // namespace

const char* DiskVfs() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        // Static and not const, because SQLite keeps the pointer and links its list of VFSes
        // through pNext. Version 2 is the one that adds xCurrentTimeInt64, the last member filled
        // here.
        static sqlite3_vfs vfs{
            .iVersion = 2,
            .szOsFile = static_cast<int>(sizeof(File)) + System()->szOsFile,
            .mxPathname = System()->mxPathname,
            .pNext = nullptr,
            .zName = kName,
            .pAppData = nullptr,
            .xOpen = Open,
            .xDelete = Delete,
            .xAccess = Access,
            .xFullPathname = FullPathname,
            .xDlOpen = DlOpen,
            .xDlError = DlError,
            .xDlSym = DlSym,
            .xDlClose = DlClose,
            .xRandomness = Randomness,
            .xSleep = Sleep,
            .xCurrentTime = CurrentTime,
            .xGetLastError = GetLastError,
            .xCurrentTimeInt64 = CurrentTimeInt64,
        };
        // The 0 keeps the system's VFS as the default, so only connections that ask for this one
        // by name go through it.
        sqlite3_vfs_register(&vfs, 0);
    });
    return kName;
}

}  // namespace fizzwick::server
