/* Starts a program and reports, from X events alone, when its first top-level
 * window was mapped and when it was first drawn (DAMAGE), in milliseconds from
 * exec, then its peak resident memory once it has settled. Polling would
 * compete with the program and the X server for the CPU; events do not.
 *
 *   window_watch SETTLE_MS PROGRAM [ARGS...]
 *   -> {"map_ms": 71.2, "draw_ms": 88.9, "peak_rss_kib": 31844}
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long peak_rss_kib(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE *f = fopen(path, "r");
  long kib = -1;
  if (!f) return -1;
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, "VmHWM:", 6) == 0) kib = strtol(line + 6, NULL, 10);
  }
  fclose(f);
  return kib;
}

/* Waits for the next X event, at most until `deadline`; 0 on time-out. */
static int next_event(Display *dpy, XEvent *ev, double deadline) {
  while (!XPending(dpy)) {
    const double left = deadline - now_ms();
    if (left <= 0) return 0;
    struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    poll(&pfd, 1, (int)left + 1);
  }
  XNextEvent(dpy, ev);
  return 1;
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const int settle_ms = atoi(argv[1]);
  Display *dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "window_watch: no X display\n");
    return 2;
  }
  int damage_event, damage_error;
  if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
    fprintf(stderr, "window_watch: the X server has no DAMAGE extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  const double start = now_ms();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  double map_ms = -1, draw_ms = -1;
  Window mapped = 0;
  const double deadline = start + 10000;
  XEvent ev;
  while (draw_ms < 0 && next_event(dpy, &ev, deadline)) {
    if (ev.type == CreateNotify) {
      /* Watch every new top-level window from its creation, so that a first
         drawing right after the map cannot be missed. */
      XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (ev.type == MapNotify && !mapped && !ev.xmap.override_redirect) {
      mapped = ev.xmap.window;
      map_ms = now_ms() - start;
    } else if (ev.type == damage_event + XDamageNotify) {
      const XDamageNotifyEvent *d = (const XDamageNotifyEvent *)&ev;
      if (mapped && d->drawable == mapped) draw_ms = now_ms() - start;
    }
  }
  XSync(dpy, False);

  if (draw_ms >= 0) usleep(settle_ms * 1000);
  const long rss = peak_rss_kib(pid);
  kill(pid, SIGTERM);
  int status;
  waitpid(pid, &status, 0);
  XCloseDisplay(dpy);
  if (draw_ms < 0) {
    fprintf(stderr, "window_watch: no window drawn within 10 s\n");
    return 1;
  }
  printf("{\"map_ms\": %.1f, \"draw_ms\": %.1f, \"peak_rss_kib\": %ld}\n", map_ms, draw_ms, rss);
  return 0;
}
