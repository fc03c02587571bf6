/*
 * Emulates files on a key-value store: a path becomes a GUID-shaped key, and the content is a
 * string under it, with bytes written as Base64. InnerStream gathers its output in memory and
 * passes it to WriteAllBytes when it closes. Delete, Copy and Move change entries only, so their
 * effect waits for a later save of the store.
 */
#include "core/persistence/FileWebGL.h"

#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/platform/Store.h"

using namespace engine;

namespace {

// Counts UTF-16 units from the lead bytes: a continuation byte adds nothing, and a four-byte
// sequence adds 2 for its surrogate pair. The two bytes of "é" thus count 1.
uint32_t Utf16Length(std::string_view utf8) {
  uint32_t length = 0;
  for (const uint8_t byte : utf8) {
    const bool continuation = (byte & 0xc0) == 0x80, needsPair = byte >= 0xf0;
    length += continuation ? 0 : needsPair ? 2 : 1;
  }
  return length;
}

std::string KeyOfExisting(const std::string& path) {
  if (!FileWebGL::Exists(path)) Fail("there is no file {}", path);
  return FileWebGL::ReformatKey(path);
}

}  // namespace

bool InnerStream::Close() {
  // The flag is set before the write, so a second call, such as the destructor's after an explicit
  // Close, returns the first result and writes nothing.
  if (std::exchange(disposed_, true)) return stored_;
  const std::string bytes = str();
  str({});
  return stored_ = FileWebGL::WriteAllBytes(path_, Bytes(bytes.begin(), bytes.end()));
}

std::string FileWebGL::ReformatKey(const std::string& path) {
  // Changing either offset loses every save.
  constexpr uint32_t firstOffset = 0xb0b0, secondOffset = 0x1010;
  const uint32_t length = Utf16Length(path), hash = StableHash(path);
  const uint32_t h3 = hash >> 24, h2 = hash >> 16 & 0xff, h1 = hash >> 8 & 0xff, h0 = hash & 0xff;
  // A path of 10 units starts 0000000a-b0a6-101a. The masks keep each group at its fixed width
  // when a sum wraps or ~h3 sets the high bits.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}", length,
                     (firstOffset - length) & 0xffff, (length + secondOffset) & 0xffff, h3, h2, h1, h0, h2 & h3,
                     h2 | h1, h1 ^ h0, (h0 ^ ~h3) & 0xff);
}

bool FileWebGL::Exists(const std::string& path) { return Store::Get().HasKey(ReformatKey(path)); }

void FileWebGL::Delete(const std::string& path) { Store::Get().DeleteKey(KeyOfExisting(path)); }

std::string FileWebGL::ReadAllText(const std::string& path) { return Store::Get().GetString(KeyOfExisting(path)); }

Bytes FileWebGL::ReadAllBytes(const std::string& path) {
  std::optional<Bytes> bytes = FromBase64(ReadAllText(path));
  if (!bytes) Fail("the file {} is damaged", path);
  return std::move(*bytes);
}

std::istringstream FileWebGL::OpenRead(const std::string& path) {
  const Bytes bytes = ReadAllBytes(path);
  return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

bool FileWebGL::WriteAllText(const std::string& path, const std::string& text) {
  Store::Get().SetString(ReformatKey(path), text);
  return Store::Get().Save();
}

bool FileWebGL::WriteAllBytes(const std::string& path, std::span<const uint8_t> data) {
  return WriteAllText(path, ToBase64(data));
}

void FileWebGL::Move(const std::string& pathSource, const std::string& pathTarget) {
  // Without this check, a move onto the same key would copy the entry to itself and then delete
  // it.
  if (ReformatKey(pathSource) == ReformatKey(pathTarget)) return;
  Copy(pathSource, pathTarget, true);
  Delete(pathSource);
}

void FileWebGL::Copy(const std::string& pathSource, const std::string& pathTarget, bool overwrite) {
  if (!overwrite && Exists(pathTarget)) Fail("文件已存在");
  // The source is read before anything is set, so a missing source throws and leaves the target as
  // it was. The text is copied as stored, without decoding Base64.
  Store::Get().SetString(ReformatKey(pathTarget), ReadAllText(pathSource));
}
