#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs work(0) .. work(count - 1) on `threads` threads and hands each result to `consume` on the
// calling thread, in index order, whatever order the work ends in. At most twice `threads`
// results wait at a time, which bounds the memory they hold. When `consume` returns false no
// further work starts and the function returns false once running work has ended; otherwise it
// returns true. With one thread everything runs on the calling thread.
template <typename Result>
bool runInOrder(std::size_t count, std::size_t threads,
                const std::function<Result(std::size_t)>& work,
                const std::function<bool(Result&)>& consume) {
  threads = std::min(threads, count);
  if (threads <= 1) {
    for (std::size_t index = 0; index < count; ++index) {
      Result result = work(index);
      if (!consume(result)) {
        return false;
      }
    }
    return true;
  }

  const std::size_t window = 2 * threads;
  std::vector<std::optional<Result>> slots(window);
  std::mutex mutex;
  std::condition_variable ready;  // a result has been stored
  std::condition_variable freed;  // a slot has been consumed, or the run stops
  std::size_t nextTask = 0;       // the next index a worker takes
  std::size_t consumed = 0;       // results handed to `consume` so far
  bool stop = false;

  auto worker = [&] {
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock<std::mutex> lock(mutex);
        freed.wait(lock, [&] { return stop || nextTask >= count || nextTask < consumed + window; });
        if (stop || nextTask >= count) {
          return;
        }
        index = nextTask++;
      }
      Result result = work(index);
      {
        std::lock_guard<std::mutex> lock(mutex);
        slots[index % window] = std::move(result);
      }
      ready.notify_one();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) {
    pool.emplace_back(worker);
  }

  bool completed = true;
  for (std::size_t index = 0; index < count; ++index) {
    Result result;
    {
      std::unique_lock<std::mutex> lock(mutex);
      ready.wait(lock, [&] { return slots[index % window].has_value(); });
      result = std::move(*slots[index % window]);
      slots[index % window].reset();
      consumed = index + 1;
    }
    freed.notify_all();
    if (!consume(result)) {
      completed = false;
      break;
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    stop = true;
  }
  freed.notify_all();
  for (std::thread& thread : pool) {
    thread.join();
  }
  return completed;
}
