// bobolulu-sounds AUDIO_CONTENT OUTPUT CACHE SOUND_FONT [FILE...]
// Renders every recipe and score that the cache lacks, then fills OUTPUT with the Ogg files and their index.
// The contents of each FILE go into every cache key.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "Workshop.h"

namespace sounds {
namespace {

// FNV-1a in 64 bits, as decimal digits. It names cache entries, so equal text must give an equal
// result in every run, which std::hash does not promise.
std::string HashOf(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return std::to_string(hash);
}

// The set sorts the paths, so jobs and index keep one order however the file system lists them. A
// folder that can't be opened gives no files instead of an exception.
std::set<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
  std::set<fs::path> files;
  std::error_code noFolder;
  for (const fs::path file : fs::directory_iterator(folder, noFolder)) {
    if (file.extension() == extension) files.insert(file);
  }
  return files;
}

/// The scores come first, since they take longest.
std::vector<Job> ReadJobs(const fs::path& content, const std::string& soundFont) {
  std::vector<Job> jobs;
  for (const fs::path& file : FilesIn(content / "scores", ".abc")) jobs.push_back(ReadScore(file, soundFont));
  for (const fs::path& file : FilesIn(content / "effects", ".sox")) {
    std::ranges::move(ReadEffects(file), std::back_inserter(jobs));
  }
  return jobs;
}

/// An entry appears whole or not at all, so several builds can share the cache.
bool RenderInto(const fs::path& entry, const Job& job) {
  // A changed recipe hashes to another entry, so an existing one is used without a look at its
  // contents.
  if (fs::exists(entry)) return true;
  // The thread id keeps drafts of the same entry apart. The draft lies beside the entry, since a
  // rename can't cross file systems.
  const fs::path draft = entry.string() + ".draft" + std::to_string(gettid());
  std::error_code ignored;
  try {
    job.render(Workshop(draft));
    fs::remove_all(draft / "scratch");
    fs::rename(draft, entry, ignored);  // Fails if another build got there first.
  } catch (const std::exception& error) {
    std::cerr << job.where + ": " + error.what() + "\n";
  }
  fs::remove_all(draft, ignored);
  // The entry alone decides: losing the race to another build still counts as success.
  return fs::exists(entry);
}

// Workers draw indices from a shared counter until the jobs run out. After a failure the others
// still render, so one run reports each broken recipe and caches the rest.
bool RenderAll(const std::vector<Job>& jobs, const std::vector<fs::path>& entries) {
  std::atomic<size_t> next = 0;
  std::atomic<bool> succeeded = true;
  // The hardware count is 0 when unknown, and half of 1 rounds down to 0, so one worker is the
  // minimum; 8 gives 4.
  std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency() / 2, 1u));
  for (std::thread& worker : workers) {
    worker = std::thread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) {
        if (!RenderInto(entries[i], jobs[i])) succeeded = false;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return succeeded;
}

void Assemble(const std::vector<Job>& jobs, const std::vector<fs::path>& entries, const fs::path& output) {
  std::string index;
  std::set<std::string> names;
  for (size_t i = 0; i < jobs.size(); ++i) {
    std::istringstream lines(ReadFile(entries[i] / "index.txt"));
    for (std::string line; std::getline(lines, line); index += line + "\n") {
      const std::string name = line.substr(0, line.find(' '));
      // Two clips of one name would overwrite each other in the output. The index is written last,
      // so this leaves the former one in place.
      if (!names.insert(name).second) throw std::runtime_error(jobs[i].where + ": '" + name + "' is there twice");
      const fs::path ogg = name + ".ogg";
      fs::create_directories((output / ogg).parent_path());
      fs::copy_file(entries[i] / "clips" / ogg, output / ogg, fs::copy_options::overwrite_existing);
    }
  }
  // With no clips the loop has made no folder for the index.
  fs::create_directories(output);
  WriteFile(output / "index.txt", index);
}

bool Build(const std::vector<std::string>& arguments) {
  if (arguments.size() < 4) throw std::runtime_error("usage: bobolulu-sounds CONTENT OUTPUT CACHE FONT [FILE...]");
  const fs::path content = arguments[0], output = arguments[1], cache = arguments[2];
  std::string tool;
  // A change in any of these files alters every key, so everything renders anew. With just four
  // arguments the prefix stays empty.
  for (const std::string& file : std::span(arguments).subspan(4)) tool += HashOf(ReadFile(file));

  const std::vector<Job> jobs = ReadJobs(content, arguments[3]);
  std::vector<fs::path> entries;
  for (const Job& job : jobs) entries.push_back(cache / HashOf(tool + job.source));
  // On failure the output stays untouched, while finished entries remain in the cache for the next
  // run.
  if (!RenderAll(jobs, entries)) return false;
  Assemble(jobs, entries, output);
  return true;
}

}  // namespace
}  // namespace sounds

int main(int count, char** arguments) {
  try {
    return sounds::Build({arguments + 1, arguments + count}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
