// Real-time kernel layer of the panel runtime: priority tasks as coroutines on one host
// thread. Exactly one task runs at a time and a task gives up the processor only inside
// a kernel call, so runtime data needs no locks of its own.
#pragma once
#include <stdint.h>

enum {
  OS_LOWEST_PRIO = 25,
  OS_PRIO_SELF = 0xFF,
  OS_ERR_NONE = 0,
  OS_ERR_TIMEOUT = 10,
  OS_ERR_PRIO_EXIST = 40,
  OS_ERR_PRIO_INVALID = 42,
  OS_ERR_TASK_NOT_EXIST = 11,
  OS_ERR_NO_MORE_TCB = 66,
  OS_ERR_PEND_LOCKED = 50,
  OS_TASK_OPT_STK_CHK = 1,
  OS_TASK_OPT_STK_CLR = 2,
  OS_TICK_MS = 2
};

typedef void (*os_task_fn)(void *arg);
typedef struct os_event os_event;  // semaphore or mailbox

void os_init(void);
// Frees every task stack and event: the kernel is as after program start.
void os_reset(void);

int os_task_create(os_task_fn fn, void *arg, uint8_t prio, uint32_t stack_entries, uint16_t opt);
int os_task_del(uint8_t prio);
int os_task_exists(uint8_t prio);
int os_current_prio(void);  // -1 outside any task

void os_time_dly(uint32_t ticks);
// The tasks' pauses are written in milliseconds, whole ticks of OS_TICK_MS.
#define OS_MS(ms) ((uint32_t)(ms) / OS_TICK_MS)
uint32_t os_time_get(void);

os_event *os_sem_create(uint16_t count);
int os_sem_pend(os_event *sem, uint32_t timeout);  // timeout 0: wait for ever
void os_sem_post(os_event *sem);
int os_sem_count(os_event *sem);

os_event *os_mbox_create(void *msg);
void *os_mbox_pend(os_event *mbox, uint32_t timeout, int *err);
int os_mbox_post(os_event *mbox, void *msg);

void os_sched_lock(void);
void os_sched_unlock(void);
int os_sched_locked(void);
void os_enter_critical(void);
void os_exit_critical(void);

void os_stat_init(void);

// Time source. In real time (the programs) os_start() never returns and ticks every 2 ms.
// In virtual time (tests) os_start() runs until every task waits and returns; the test then
// moves time with os_advance().
void os_set_virtual_time(int on);
void os_start(void);
void os_run(void);               // run ready tasks until every task waits
void os_advance(uint32_t ticks); // tick and run, one tick at a time
void os_tick(void);
