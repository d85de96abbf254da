/*
 * Acceptance applications: small programs that use the kit's API the way an application does
 * (interrupts on, the application's own callbacks, several drivers at once) and judge the result
 * by the chip's state. Each prints one line per failed check and ends the run through
 * semihosting: status 0 when every check held, 1 otherwise.
 */
#ifndef ACCEPTANCE_H_
#define ACCEPTANCE_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Records one check: prints "FAIL <what>" (with the value seen) when ok is false. */
void acceptance_check(int ok, const char *what, uint32_t seen);

/* Prints "<name>: ok" or "<name>: N checks failed" and ends the run with status 0 or 1. */
void acceptance_end(const char *name) __attribute__((noreturn));

/* Number of checks failed so far. */
uint32_t acceptance_failures(void);

#ifdef __cplusplus
}
#endif

#endif /* ACCEPTANCE_H_ */
