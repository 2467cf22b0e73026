#pragma once
#include <functional>
#include <memory>

struct WorkerJob;

// Threads for the work a frame must not wait for: reading, parsing and decoding what a load
// asks for. A job touches no scene object and no engine state but what it was handed; its result
// is collected on the main thread. What a job logs waits in its ticket and reaches the log when
// the ticket is collected, so the log (and the capture tests read) is only written from the main
// thread, in the order the main thread collects.
class WorkerPool {
 public:
  class Ticket {
   public:
    Ticket() = default;
    // False for a ticket that holds no job.
    explicit operator bool() const { return job_ != nullptr; }
    // True once the job has run (or the ticket holds no job).
    bool ready() const;
    // Waits for the job if it has not run yet, then writes what it logged. Once only; later
    // calls return at once.
    void Collect();
    // A job not yet started never runs; one already running is waited for. What it logged is
    // dropped.
    void Cancel();

   private:
    friend class WorkerPool;
    explicit Ticket(std::shared_ptr<WorkerJob> job) : job_(std::move(job)) {}
    std::shared_ptr<WorkerJob> job_;
  };

  // Enough to decode a level's pictures while the next one is read; the other cores are left to
  // the renderer.
  static constexpr int kThreads = 2;

  // Queues the job on the shared pool, whose threads start with the first job.
  static Ticket Run(std::function<void()> job);
};
