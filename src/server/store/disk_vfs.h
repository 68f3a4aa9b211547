#pragma once

namespace fizzwick::server {

/// The name of a SQLite VFS that is the system's own, except that a write fails as `SimulateWriteError`
/// (`base/files.h`) says for the file's folder: a disk made full or read-only in a test reaches the database as it
/// reaches every other file. Registered on first use.
const char* DiskVfs();

}  // namespace fizzwick::server
