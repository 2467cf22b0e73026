/*
 * Runs jobs on a fixed set of threads and hands their logs back to whoever collects them. Run
 * wraps the function in a shared WorkerJob and queues it; Serve takes it off the front, runs it
 * without the lock and marks it Done; the ticket's Collect and Cancel both end in Finish, which
 * waits for that mark. One mutex guards the queue, the stop flag and the state of queued jobs,
 * with one condition for idle threads and another for waiting tickets.
 */
#include "engine/core/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

struct WorkerJob {
  // A job goes from Queued through Running to Done, or from Queued straight to Dropped; it never
  // leaves Done or Dropped, so waiting for either of them ends.
  enum class Stage { Queued, Running, Done, Dropped };
  std::function<void()> work;
  Stage stage = Stage::Queued;
  bool collected = false;
  std::vector<LogEntry> log;
};

namespace {
class Pool {
 public:
  Pool() {
    for (int i = 0; i < WorkerPool::kThreads; ++i) threads_.emplace_back([this] { Serve(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      // No thread will take these jobs any more, so a ticket waiting for one is released by the
      // Dropped mark. Jobs already running are finished before join returns.
      for (auto& job : queue_) job->stage = WorkerJob::Stage::Dropped;
      queue_.clear();
    }
    wake_.notify_all();
    done_.notify_all();
    for (auto& thread : threads_) thread.join();
  }

  void Queue(const std::shared_ptr<WorkerJob>& job) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(job);
    }
    wake_.notify_one();
  }

  bool Ready(const WorkerJob& job) {
    std::lock_guard lock(mutex_);
    return job.stage == WorkerJob::Stage::Done || job.stage == WorkerJob::Stage::Dropped;
  }

  // Waits until the job has run; a queued job is first taken off the queue when it is dropped.
  std::vector<LogEntry> Finish(const std::shared_ptr<WorkerJob>& job, bool drop) {
    std::unique_lock lock(mutex_);
    if (drop && job->stage == WorkerJob::Stage::Queued) {
      std::erase(queue_, job);
      job->stage = WorkerJob::Stage::Dropped;
    }
    done_.wait(lock, [&] {
      return job->stage == WorkerJob::Stage::Done || job->stage == WorkerJob::Stage::Dropped;
    });
    // Collect and Cancel share this flag, so a Collect after a Cancel writes nothing, even if the
    // job had run.
    if (job->collected) return {};
    job->collected = true;
    return drop ? std::vector<LogEntry>{} : std::move(job->log);
  }

 private:
  void Serve() {
    for (;;) {
      std::shared_ptr<WorkerJob> job;
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = queue_.front();
        queue_.pop_front();
        job->stage = WorkerJob::Stage::Running;
        // Moved out under the lock so that the job can run without it and other threads can keep
        // queueing and polling.
        work = std::move(job->work);
      }
      std::vector<LogEntry> log;
      Debug::HoldOnThisThread(&log);
      try {
        work();
      } catch (const std::exception& e) {
        Debug::LogError(std::string("A background job failed: ") + e.what());
      } catch (...) {
        // Anything else thrown out of a worker thread would end the process.
        Debug::LogError("A background job failed with an exception that is not a std::exception");
      }
      // Destroys what the job captured before it is marked Done, and while this thread's log is
      // still held.
      work = nullptr;
      Debug::HoldOnThisThread(nullptr);
      {
        std::lock_guard lock(mutex_);
        job->log = std::move(log);
        job->stage = WorkerJob::Stage::Done;
      }
      // Tickets for different jobs wait on this one condition; waking a single waiter could pick
      // one whose job is still unfinished.
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::shared_ptr<WorkerJob>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Pool& Shared() {
  static Pool pool;
  return pool;
}
}  // namespace

WorkerPool::Ticket WorkerPool::Run(std::function<void()> job) {
  auto queued = std::make_shared<WorkerJob>();
  queued->work = std::move(job);
  Shared().Queue(queued);
  return Ticket(queued);
}

bool WorkerPool::Ticket::ready() const { return !job_ || Shared().Ready(*job_); }

void WorkerPool::Ticket::Collect() {
  if (!job_) return;
  Debug::Replay(Shared().Finish(job_, false));
}

void WorkerPool::Ticket::Cancel() {
  if (job_) Shared().Finish(job_, true);
}
