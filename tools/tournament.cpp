// zelvoria-tournament: the computer levels against each other on the game
// loop, headless, on the virtual clock at full speed. Each pairing plays N
// seeded games of at most R rounds, its four levels seated in rotated order;
// the table tells per level how often it finished first by net worth, how
// often its seats went bankrupt, and how many games ended with one seat
// left. The self-harm watch runs on every tick; any finding is printed and
// makes the exit status 1.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "computer/levels.h"
#include "computer/watch.h"
#include "game/game.h"
#include "game/record.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/clock.h"
#include "loop/loop.h"

namespace {

using TLineUp = std::vector<TComputerLevel>;  // one level per seat

// PlayAll sends this struct through a pipe as raw bytes. It must stay trivially copyable, without
// pointers or std::string, which is why the finding is a fixed buffer.
struct TGameResult {
  int32_t Levels[4];    // the level of seats 1..4
  double First[4];      // a share of first place by net worth
  int32_t Bankrupt[4];
  int32_t Ended;        // one seat left
  int32_t Rounds;
  char Harm[200];       // the first self-harm found, or empty
};

// One game on a game of its own: nothing is shared with any other game, so
// games may run side by side on threads.
TGameResult PlayGame(const TLineUp& lineUp, uint64_t seed, int rotation, int rounds) {
  TGameResult r{};
  TVirtualClock clock;
  TScriptedRandom random;
  TPlainNames names;
  random.Seed(seed);
  const auto game = std::make_unique<TGame>();
  TGame& g = *game;
  TGameLoop loop(g, clock, random, names);
  loop.SetActive(true);
  loop.StartUp();
  g.PlayerCount = 4;
  for (int p = 1; p <= 4; ++p) {
    g.Players[p].IsHuman = false;
    g.Players[p].Name = "C" + std::to_string(p);
    g.Players[p].Token = int8_t(p);
    const TComputerLevel level = lineUp[size_t((p - 1 + rotation) % 4)];
    SetComputerLevel(g, p, level);
    r.Levels[p - 1] = int32_t(level);
  }
  g.NoGame = false;
  g.ScreenState = kBoardScreen;

  TSelfHarmWatch watch;
  int64_t turns = 0;
  int current = g.CurrentPlayer;
  TimerId fired{};
  while (turns < int64_t(rounds) * 4) {
    int alive = 0;
    for (int p = 1; p <= 4; ++p) alive += !g.Players[p].Bankrupt;
    if (alive <= 1) {
      r.Ended = 1;
      break;
    }
    watch.Before(g);
    if (!clock.FireNext(fired)) break;
    const std::string harm = watch.After(g);
    if (!harm.empty() && r.Harm[0] == 0) {
      const std::string text = "seed " + std::to_string(seed) + " round " +
                               std::to_string(turns / 4 + 1) + ": " + harm;
      std::snprintf(r.Harm, sizeof r.Harm, "%s", text.c_str());
    }
    if (g.CurrentPlayer != current) ++turns, current = g.CurrentPlayer;
  }
  r.Rounds = int32_t((turns + 3) / 4);
  int64_t best = 0;
  int leaders = 0;
  for (int p = 1; p <= 4; ++p) {
    r.Bankrupt[p - 1] = g.Players[p].Bankrupt;
    if (g.Players[p].Bankrupt) continue;
    const int64_t w = NetWorth(g, p);
    if (leaders == 0 || w > best) best = w, leaders = 0;
    if (w == best) ++leaders;
  }
  for (int p = 1; p <= 4; ++p)
    if (!g.Players[p].Bankrupt && NetWorth(g, p) == best) r.First[p - 1] = 1.0 / leaders;
  return r;
}

// The games of one pairing on `threads` threads of this process: each
// takes the next game not yet begun and writes its own slot.
std::vector<TGameResult> PlayOnThreads(const TLineUp& lineUp, int games, int rounds, uint64_t seed, int threads) {
  std::vector<TGameResult> results(static_cast<size_t>(games));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int k = next++; k < games; k = next++)
      results[size_t(k)] = PlayGame(lineUp, seed + uint64_t(k), k % 4, rounds);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return results;
}

// The games of one pairing, spread over `jobs` processes: game k is played
// by worker k % jobs, so the results do not depend on their number.
std::vector<TGameResult> PlayAll(const TLineUp& lineUp, int games, int rounds, uint64_t seed, int jobs) {
  std::vector<TGameResult> results(static_cast<size_t>(games));
  if (jobs <= 1) {
    // Game k has its own seed and rotation. With seed 1, game 5 runs on seed 6 with rotation 1, so
    // repeating a reported seed as the first game of a run seats the levels differently.
    for (int k = 0; k < games; ++k) results[size_t(k)] = PlayGame(lineUp, seed + uint64_t(k), k % 4, rounds);
    return results;
  }
  std::vector<int> pipes;
  std::vector<pid_t> children;
  for (int w = 0; w < jobs; ++w) {
    int fd[2];
    if (pipe(fd) != 0) std::exit(2);
    const pid_t child = fork();
    if (child < 0) std::exit(2);
    if (child == 0) {
      close(fd[0]);
      // With 4 jobs and 10 games, worker 1 plays games 1, 5 and 9. A worker numbered past the last
      // game plays none and exits.
      for (int k = w; k < games; k += jobs) {
        const TGameResult r = PlayGame(lineUp, seed + uint64_t(k), k % 4, rounds);
        const char* bytes = reinterpret_cast<const char*>(&r);
        // A write may take only part of the bytes, so it repeats until the whole result is
        // through.
        for (size_t done = 0; done < sizeof r;) {
          const ssize_t n = write(fd[1], bytes + done, sizeof r - done);
          if (n <= 0) _exit(2);
          done += size_t(n);
        }
      }
      close(fd[1]);
      // _exit skips the exit handlers and leaves unflushed the stdio buffers copied by fork, so
      // output pending in the parent is not printed twice.
      _exit(0);
    }
    // The parent must close its write end before the next fork. Then the worker alone holds it,
    // and if it dies the parent reads end of file instead of waiting forever.
    close(fd[1]);
    pipes.push_back(fd[0]);
    children.push_back(child);
  }
  // Results carry no game number: the parent walks k in the same order as the worker did. A later
  // worker may block on a full pipe until its turn comes, which is harmless since workers do not
  // wait for each other.
  for (int w = 0; w < jobs; ++w) {
    for (int k = w; k < games; k += jobs) {
      char* bytes = reinterpret_cast<char*>(&results[size_t(k)]);
      for (size_t done = 0; done < sizeof(TGameResult);) {
        const ssize_t n = read(pipes[size_t(w)], bytes + done, sizeof(TGameResult) - done);
        if (n <= 0) std::exit(2);
        done += size_t(n);
      }
    }
    close(pipes[size_t(w)]);
  }
  // Waiting comes after all reading, because a worker blocked on a full pipe would never exit. The
  // status is not needed: a worker that stopped early was already noticed as a short read.
  for (pid_t child : children) waitpid(child, nullptr, 0);
  return results;
}

std::string Describe(const TLineUp& lineUp) {
  std::string text;
  for (size_t k = 0; k < lineUp.size(); ++k)
    text += (k ? "/" : "") + std::string(LevelName(lineUp[k]));
  return text;
}

// Prints the pairing's table; returns the number of games with a finding.
int Report(const TLineUp& lineUp, const std::vector<TGameResult>& results, int rounds) {
  const int games = int(results.size());
  int ended = 0, harmed = 0;
  int64_t endedRounds = 0;
  for (const TGameResult& r : results) {
    ended += r.Ended;
    // Only games that ended count towards the average, so those stopped by the limit do not
    // distort it.
    if (r.Ended) endedRounds += r.Rounds;
    if (r.Harm[0]) {
      if (harmed < 10) std::printf("  self-harm: %s\n", r.Harm);
      ++harmed;
    }
  }
  std::printf("%s: %d games of at most %d rounds\n", Describe(lineUp).c_str(), games, rounds);
  std::printf("  %-9s %6s %9s %8s %11s\n", "level", "seats", "first", "first %", "bankrupt");
  for (TComputerLevel level : kComputerLevels) {
    // Seats are summed over games: one strong against three standard in 1000 games makes 1000 and
    // 3000 seats.
    int seats = 0, bankrupt = 0;
    double first = 0;
    for (const TGameResult& r : results)
      for (int k = 0; k < 4; ++k)
        if (r.Levels[k] == int32_t(level)) ++seats, first += r.First[k], bankrupt += r.Bankrupt[k];
    // A level absent from this pairing gets no row, which also avoids dividing by zero below.
    if (seats == 0) continue;
    // First place is a percentage of games, bankruptcy one of seats. A level with three of the
    // four seats would hold 75% of first places if all played equally well.
    std::printf("  %-9s %6d %9.1f %7.1f%% %5d (%3.0f%%)\n", std::string(LevelName(level)).c_str(),
                seats, first, 100.0 * first / games, bankrupt, 100.0 * bankrupt / seats);
  }
  std::printf("  ended with one seat left: %d of %d (%.1f%%)", ended, games, 100.0 * ended / games);
  if (ended) std::printf(", after %.0f rounds on average", double(endedRounds) / ended);
  std::printf("\n  games with self-harm: %d\n\n", harmed);
  return harmed;
}

bool SameResults(const std::vector<TGameResult>& a, const std::vector<TGameResult>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(TGameResult)) == 0;
}

// The same games on one process, on `workers` processes and on as many
// threads, timed side by side; each must give the one process's results.
int Bench(const std::vector<TLineUp>& pairings, int games, int rounds, uint64_t seed, int workers) {
  using TClock = std::chrono::steady_clock;
  const auto timed = [](auto&& play, std::vector<TGameResult>& out) {
    const auto start = TClock::now();
    out = play();
    return std::chrono::duration<double>(TClock::now() - start).count();
  };
  std::printf("%d games of at most %d rounds per pairing, %d workers\n", games, rounds, workers);
  std::printf("  %-36s %10s %18s %18s  %s\n", "pairing", "1 process", "processes", "threads", "same results");
  bool same = true;
  for (const TLineUp& lineUp : pairings) {
    std::vector<TGameResult> one, forked, threaded;
    const double t1 = timed([&] { return PlayAll(lineUp, games, rounds, seed, 1); }, one);
    const double tp = timed([&] { return PlayAll(lineUp, games, rounds, seed, workers); }, forked);
    const double tt = timed([&] { return PlayOnThreads(lineUp, games, rounds, seed, workers); }, threaded);
    const bool both = SameResults(one, forked) && SameResults(one, threaded);
    same = same && both;
    std::printf("  %-36s %9.2fs %9.2fs (%4.1fx) %9.2fs (%4.1fx)  %s\n", Describe(lineUp).c_str(), t1, tp, t1 / tp, tt,
                t1 / tt, both ? "yes" : "NO");
    std::fflush(stdout);
  }
  return same ? 0 : 1;
}

int Usage() {
  std::cerr << "usage: zelvoria-tournament [--games N] [--rounds R] [--seed S] [--jobs J | --threads T | --bench W]\n"
               "                           [--pairing LEVEL/LEVEL/LEVEL/LEVEL]...\n"
               "levels: standard, strong, easy; without --pairing every level meets the others\n"
               "--jobs plays on J worker processes, --threads on T threads of this one:\n"
               "the table is the same either way; --bench W times one process, W processes\n"
               "and W threads side by side on the same games\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int games = 1000, rounds = 500, jobs = 1, threads = 0, bench = 0;
  uint64_t seed = 1;
  std::vector<TLineUp> pairings;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (k + 1 >= argc) return Usage();
    const std::string value = argv[++k];
    if (arg == "--games") games = std::atoi(value.c_str());
    else if (arg == "--rounds") rounds = std::atoi(value.c_str());
    else if (arg == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (arg == "--jobs") jobs = std::atoi(value.c_str());
    else if (arg == "--threads") threads = std::atoi(value.c_str());
    else if (arg == "--bench") bench = std::atoi(value.c_str());
    else if (arg == "--pairing") {
      TLineUp lineUp;
      size_t from = 0;
      while (from <= value.size()) {
        const size_t to = std::min(value.find('/', from), value.size());
        const std::optional<TComputerLevel> level = ParseLevel(value.substr(from, to - from));
        if (!level) return Usage();
        lineUp.push_back(*level);
        from = to + 1;
      }
      if (lineUp.size() != 4) return Usage();
      pairings.push_back(lineUp);
    } else {
      return Usage();
    }
  }
  if (games < 1 || rounds < 1 || jobs < 1 || threads < 0 || bench < 0 || seed == 0) return Usage();
  if (threads > 0 && jobs > 1) return Usage();
  if (pairings.empty()) {
    using enum TComputerLevel;
    pairings = {{Strong, Standard, Standard, Standard}, {Easy, Standard, Standard, Standard},
                {Strong, Easy, Easy, Easy},             {Standard, Easy, Easy, Easy},
                {Strong, Strong, Strong, Strong},       {Standard, Standard, Standard, Standard}};
  }
  if (bench > 0) return Bench(pairings, games, rounds, seed, bench);
  int harmed = 0;
  for (const TLineUp& lineUp : pairings) {
    const std::vector<TGameResult> results = threads > 0 ? PlayOnThreads(lineUp, games, rounds, seed, threads)
                                                         : PlayAll(lineUp, games, rounds, seed, jobs);
    harmed += Report(lineUp, results, rounds);
    std::fflush(stdout);
  }
  return harmed ? 1 : 0;
}
