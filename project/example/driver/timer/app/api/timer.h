/*
 * Demonstration routine of the timer example, and its per-timer flag record.
 */
#ifndef TIMER_H_
#define TIMER_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One flag per general timer, for demonstration code that wants to note expiries; timer_demo
 * counts them instead. */
typedef struct TimerStatus_s {
    uint8_t t0_flag;
    uint8_t t1_flag;
    uint8_t t2_flag;
    uint8_t t3_flag;
} TimerStatus_t;

/* Called once by main with the console ready and the RC 32 kHz oscillator calibrated; never
 * returns. */
void timer_demo(void);

#ifdef __cplusplus
}
#endif

#endif /* TIMER_H_ */
