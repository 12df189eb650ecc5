#include "simulator/kernel/os_kernel.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <ucontext.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define OS_ASAN 1
#else
#define OS_ASAN 0
#endif

namespace {

// Host stacks are generous: the panel's stack sizes are counted in 32-bit entries and sized
// for an ARM core, while host code (printf, SDL, LZO) needs far more.
const size_t kMinStackBytes = 256 * 1024;
const int kMaxEvents = 64;

enum task_state { TS_FREE = 0, TS_READY, TS_DELAYED, TS_PENDING, TS_DEAD };

struct os_tcb {
  task_state state;
  uint32_t delay;  // ticks left; 0 while pending means no time-out
  os_event *wait_on;
  int timed_out;
  void *msg;
  os_task_fn fn;
  void *arg;
  ucontext_t ctx;
  void *stack;
  size_t stack_size;
};

}  // namespace

struct os_event {
  int used;
  int is_mbox;
  uint16_t count;
  void *msg;
};

namespace {

struct kernel_state {
  os_tcb tcb[OS_LOWEST_PRIO + 1];
  os_event events[kMaxEvents];
  int current;  // running priority, -1 in the scheduler
  uint32_t ticks;
  int sched_lock;
  int critical;
  int virtual_time;
  int started;
  ucontext_t sched_ctx;
  void *sched_stack_bottom;
  size_t sched_stack_size;
};

kernel_state K;

void switch_context(ucontext_t *from, ucontext_t *to, void *to_bottom, size_t to_size, bool ending) {
#if OS_ASAN
  void *fake = nullptr;
  __sanitizer_start_switch_fiber(ending ? nullptr : &fake, to_bottom, to_size);
  swapcontext(from, to);
  __sanitizer_finish_switch_fiber(fake, nullptr, nullptr);
#else
  (void)to_bottom;
  (void)to_size;
  (void)ending;
  swapcontext(from, to);
#endif
}

// Back to the scheduler from the running task.
void yield_to_scheduler(bool ending = false) {
  os_tcb *t = &K.tcb[K.current];
  switch_context(&t->ctx, &K.sched_ctx, K.sched_stack_bottom, K.sched_stack_size, ending);
}

void free_task(os_tcb *t) {
  free(t->stack);
  memset(t, 0, sizeof *t);
}

void task_entry(int prio) {
#if OS_ASAN
  __sanitizer_finish_switch_fiber(nullptr, (const void **)&K.sched_stack_bottom, &K.sched_stack_size);
#endif
  os_tcb *t = &K.tcb[prio];
  t->fn(t->arg);
  t->state = TS_DEAD;  // a task that returns ends like one that deletes itself
  K.sched_lock = 0;    // a locked scheduler is the running task's: it goes with it
  yield_to_scheduler(true);
}

int highest_ready() {
  for (int p = 0; p <= OS_LOWEST_PRIO; ++p)
    if (K.tcb[p].state == TS_READY) return p;
  return -1;
}

void reap_dead() {
  for (int p = 0; p <= OS_LOWEST_PRIO; ++p)
    if (K.tcb[p].state == TS_DEAD) free_task(&K.tcb[p]);
}

// A kernel call that made a task ready gives the processor to it when it outranks the caller.
void reschedule() {
  if (K.current < 0 || K.sched_lock > 0) return;
  int p = highest_ready();
  if (p >= 0 && p < K.current) yield_to_scheduler();
}

void block_current() {
  if (K.current < 0) return;
  yield_to_scheduler();
}

void wake(os_tcb *t, int timed_out) {
  t->state = TS_READY;
  t->wait_on = nullptr;
  t->delay = 0;
  t->timed_out = timed_out;
}

os_tcb *highest_waiter(os_event *ev) {
  for (int p = 0; p <= OS_LOWEST_PRIO; ++p)
    if (K.tcb[p].state == TS_PENDING && K.tcb[p].wait_on == ev) return &K.tcb[p];
  return nullptr;
}

os_event *new_event(int is_mbox) {
  for (int i = 0; i < kMaxEvents; ++i) {
    if (!K.events[i].used) {
      K.events[i].used = 1;
      K.events[i].is_mbox = is_mbox;
      return &K.events[i];
    }
  }
  return nullptr;
}

void sleep_ticks(struct timespec *next, uint32_t ticks) {
  long ns = next->tv_nsec + (long)ticks * OS_TICK_MS * 1000000L;
  next->tv_sec += ns / 1000000000L;
  next->tv_nsec = ns % 1000000000L;
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, next, nullptr);
}

// Ticks until the first task whose delay or time-out runs out; only tasks wake tasks, so
// no task can become ready before then.
uint32_t ticks_to_next_wake() {
  uint32_t n = 500;  // a second at the most while nothing waits with a time
  for (int p = 0; p <= OS_LOWEST_PRIO; ++p) {
    const os_tcb *t = &K.tcb[p];
    if ((t->state == TS_DELAYED || t->state == TS_PENDING) && t->delay > 0 && t->delay < n) n = t->delay;
  }
  return n;
}

}  // namespace

void os_init(void) {
  os_reset();
}

void os_reset(void) {
  for (int p = 0; p <= OS_LOWEST_PRIO; ++p)
    if (K.tcb[p].state != TS_FREE) free(K.tcb[p].stack);
  int virt = K.virtual_time;
  memset(&K, 0, sizeof K);
  K.current = -1;
  K.virtual_time = virt;
}

int os_task_create(os_task_fn fn, void *arg, uint8_t prio, uint32_t stack_entries, uint16_t opt) {
  (void)opt;  // host stacks are always zeroed and never overflow-checked by pattern
  if (prio > OS_LOWEST_PRIO) return OS_ERR_PRIO_INVALID;
  os_tcb *t = &K.tcb[prio];
  if (t->state != TS_FREE) return OS_ERR_PRIO_EXIST;
  size_t size = (size_t)stack_entries * 4 * 16;
  if (size < kMinStackBytes) size = kMinStackBytes;
  t->stack = calloc(1, size);
  if (!t->stack) return OS_ERR_NO_MORE_TCB;
  t->stack_size = size;
  t->fn = fn;
  t->arg = arg;
  getcontext(&t->ctx);
  t->ctx.uc_stack.ss_sp = t->stack;
  t->ctx.uc_stack.ss_size = size;
  t->ctx.uc_link = nullptr;
  makecontext(&t->ctx, (void (*)())task_entry, 1, (int)prio);
  t->state = TS_READY;
  if (K.started) reschedule();
  return OS_ERR_NONE;
}

int os_task_del(uint8_t prio) {
  if (prio == OS_PRIO_SELF) {
    if (K.current < 0) return OS_ERR_TASK_NOT_EXIST;
    prio = (uint8_t)K.current;
  }
  if (prio > OS_LOWEST_PRIO) return OS_ERR_PRIO_INVALID;
  os_tcb *t = &K.tcb[prio];
  if (t->state == TS_FREE || t->state == TS_DEAD) return OS_ERR_TASK_NOT_EXIST;
  if ((int)prio == K.current) {
    t->state = TS_DEAD;  // its stack is freed by the scheduler once we are off it
    K.sched_lock = 0;    // only the running task can hold the scheduler lock: release it
    yield_to_scheduler(true);
    return OS_ERR_NONE;  // not reached
  }
  free_task(t);
  return OS_ERR_NONE;
}

int os_task_exists(uint8_t prio) {
  return prio <= OS_LOWEST_PRIO && K.tcb[prio].state != TS_FREE && K.tcb[prio].state != TS_DEAD;
}

int os_current_prio(void) {
  return K.current;
}

void os_time_dly(uint32_t ticks) {
  if (ticks == 0 || K.current < 0 || K.sched_lock > 0) return;
  os_tcb *t = &K.tcb[K.current];
  t->state = TS_DELAYED;
  t->delay = ticks;
  block_current();
}

uint32_t os_time_get(void) {
  return K.ticks;
}

os_event *os_sem_create(uint16_t count) {
  os_event *ev = new_event(0);
  if (ev) ev->count = count;
  return ev;
}

int os_sem_pend(os_event *sem, uint32_t timeout) {
  if (!sem) return OS_ERR_TIMEOUT;
  if (sem->count > 0) {
    --sem->count;
    return OS_ERR_NONE;
  }
  if (K.current < 0 || K.sched_lock > 0) return OS_ERR_PEND_LOCKED;
  os_tcb *t = &K.tcb[K.current];
  t->state = TS_PENDING;
  t->wait_on = sem;
  t->delay = timeout;
  t->timed_out = 0;
  block_current();
  return t->timed_out ? OS_ERR_TIMEOUT : OS_ERR_NONE;
}

void os_sem_post(os_event *sem) {
  if (!sem) return;
  os_tcb *w = highest_waiter(sem);
  if (w) {
    wake(w, 0);
    reschedule();
  } else if (sem->count < 65535) {
    ++sem->count;
  }
}

int os_sem_count(os_event *sem) {
  return sem ? sem->count : 0;
}

os_event *os_mbox_create(void *msg) {
  os_event *ev = new_event(1);
  if (ev) ev->msg = msg;
  return ev;
}

void *os_mbox_pend(os_event *mbox, uint32_t timeout, int *err) {
  int dummy;
  if (!err) err = &dummy;
  if (!mbox) {
    *err = OS_ERR_TIMEOUT;
    return nullptr;
  }
  if (mbox->msg) {
    void *m = mbox->msg;
    mbox->msg = nullptr;
    *err = OS_ERR_NONE;
    return m;
  }
  if (K.current < 0 || K.sched_lock > 0) {
    *err = OS_ERR_PEND_LOCKED;
    return nullptr;
  }
  os_tcb *t = &K.tcb[K.current];
  t->state = TS_PENDING;
  t->wait_on = mbox;
  t->delay = timeout;
  t->timed_out = 0;
  t->msg = nullptr;
  block_current();
  *err = t->timed_out ? OS_ERR_TIMEOUT : OS_ERR_NONE;
  void *m = t->msg;
  t->msg = nullptr;
  return m;
}

int os_mbox_post(os_event *mbox, void *msg) {
  if (!mbox || !msg) return OS_ERR_TIMEOUT;
  os_tcb *w = highest_waiter(mbox);
  if (w) {
    wake(w, 0);
    w->msg = msg;
    reschedule();
    return OS_ERR_NONE;
  }
  if (mbox->msg) return 20;  // mailbox full
  mbox->msg = msg;
  return OS_ERR_NONE;
}

void os_sched_lock(void) {
  if (K.sched_lock < 255) ++K.sched_lock;
}

void os_sched_unlock(void) {
  if (K.sched_lock > 0 && --K.sched_lock == 0) reschedule();
}

int os_sched_locked(void) {
  return K.sched_lock;
}

void os_enter_critical(void) {
  ++K.critical;
}

void os_exit_critical(void) {
  if (K.critical > 0) --K.critical;
}

void os_stat_init(void) {}

void os_set_virtual_time(int on) {
  K.virtual_time = on;
}

void os_run(void) {
  if (K.current >= 0) return;  // only the host context runs the scheduler
  for (;;) {
    reap_dead();
    int p = highest_ready();
    if (p < 0) break;
    K.current = p;
    os_tcb *t = &K.tcb[p];
    switch_context(&K.sched_ctx, &t->ctx, t->stack, t->stack_size, false);
    K.current = -1;
  }
  reap_dead();
}

void os_tick(void) {
  ++K.ticks;
  for (int p = 0; p <= OS_LOWEST_PRIO; ++p) {
    os_tcb *t = &K.tcb[p];
    if ((t->state == TS_DELAYED || t->state == TS_PENDING) && t->delay > 0) {
      if (--t->delay == 0) wake(t, t->state == TS_PENDING);
    }
  }
}

void os_advance(uint32_t ticks) {
  for (uint32_t i = 0; i < ticks; ++i) {
    os_tick();
    os_run();
  }
}

void os_start(void) {
  K.started = 1;
  os_run();
  if (K.virtual_time) return;
  struct timespec next;
  clock_gettime(CLOCK_MONOTONIC, &next);
  for (;;) {
    // The host sleeps through the ticks at which no task is due and counts them on waking:
    // at rest the program wakes a few dozen times a second, not at every 2 ms tick.
    uint32_t n = ticks_to_next_wake();
    sleep_ticks(&next, n);
    for (uint32_t i = 0; i < n; ++i) os_tick();
    os_run();
  }
}
