/*
 * A stand-in for a desktop's session manager, for the tests of logging out:
 * it speaks XSMP over ICE as the desktop's manager does, to one program, and
 * asks what a test tells it to, one command a line on standard input:
 *
 *   save global | save both   the save request of a logout (shutdown set,
 *                             interaction allowed), of the one type or the other
 *   die                       the final request: the session is ending
 *   cancel                    the logout was called off
 *
 * It says what it hears on standard output, a line each, flushed at once:
 *   listening <network ids>   the value for SESSION_MANAGER
 *   registered                the program connected and registered
 *   interact-request          the program asked to talk to the user (granted)
 *   interact-done cancel=<0|1>
 *   save-done success=<0|1>
 *   closed                    the program closed its connection
 *   lost                      the program's connection broke without a word
 *
 * Only local connections are listened to, and only a client holding the
 * cookie written to the authority file named on the command line (the test
 * points ICEAUTHORITY at it) gets in: nobody else on the machine can talk to
 * it, nor receive its requests.
 *
 * Usage: standin_session_manager AUTHORITY_FILE
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEutil.h>
#include <X11/SM/SMlib.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define MAX_CONNECTIONS 8

static volatile sig_atomic_t stopping = 0;

static IceConn connections[MAX_CONNECTIONS];
static int connectionCount = 0;
/* The program that registered: the one the requests go to. */
static SmsConn client = NULL;

static void say(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    putchar('\n');
    fflush(stdout);
}

static void onStop(int signo)
{
    (void)signo;
    stopping = 1;
}

/* A connection that breaks is dropped here, not by ending the process as
 * the library's own handler would. */
static void ignoreIoError(IceConn ice)
{
    (void)ice;
}

static void forget(IceConn ice)
{
    for (int i = 0; i < connectionCount; ++i)
        if (connections[i] == ice) {
            connections[i] = connections[--connectionCount];
            return;
        }
}

static Status registerClient(SmsConn sms, SmPointer data, char *previousId)
{
    (void)data;
    free(previousId);
    char *id = SmsGenerateClientID(sms);
    if (!id)
        return 0;
    SmsRegisterClientReply(sms, id);
    free(id);
    if (!client)
        client = sms;
    say("registered");
    return 1;
}

static void interactRequest(SmsConn sms, SmPointer data, int dialogType)
{
    (void)data;
    (void)dialogType;
    say("interact-request");
    SmsInteract(sms);
}

static void interactDone(SmsConn sms, SmPointer data, Bool cancelShutdown)
{
    (void)sms;
    (void)data;
    say("interact-done cancel=%d", cancelShutdown ? 1 : 0);
}

static void saveYourselfRequest(SmsConn sms, SmPointer data, int saveType, Bool shutdown, int interactStyle,
                                Bool fast, Bool global)
{
    (void)data;
    (void)global;
    /* A save the program asks for itself is granted as a plain one. */
    SmsSaveYourself(sms, saveType, shutdown, interactStyle, fast);
}

static void phase2Request(SmsConn sms, SmPointer data)
{
    (void)data;
    SmsSaveYourselfPhase2(sms);
}

static void saveYourselfDone(SmsConn sms, SmPointer data, Bool success)
{
    (void)sms;
    (void)data;
    say("save-done success=%d", success ? 1 : 0);
}

static void closeConnection(SmsConn sms, SmPointer data, int count, char **reasons)
{
    (void)data;
    IceConn ice = SmsGetIceConnection(sms);
    SmFreeReasons(count, reasons);
    if (sms == client)
        client = NULL;
    SmsCleanUp(sms);
    IceSetShutdownNegotiation(ice, False);
    forget(ice);
    IceCloseConnection(ice);
    say("closed");
}

static void setProperties(SmsConn sms, SmPointer data, int count, SmProp **props)
{
    (void)sms;
    (void)data;
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    free(props);
}

static void deleteProperties(SmsConn sms, SmPointer data, int count, char **names)
{
    (void)sms;
    (void)data;
    for (int i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

static void getProperties(SmsConn sms, SmPointer data)
{
    (void)data;
    SmsReturnProperties(sms, 0, NULL);
}

static Status newClient(SmsConn sms, SmPointer data, unsigned long *mask, SmsCallbacks *callbacks, char **failure)
{
    (void)sms;
    (void)data;
    (void)failure;
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = phase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

static int isLocal(IceListenObj listen)
{
    char *id = IceGetListenConnectionString(listen);
    const int local = id && strncmp(id, "local/", 6) == 0;
    free(id);
    return local;
}

/* One cookie for both protocols on every local address, in memory for the
 * library and in the file for the program. */
static int writeAuthority(const char *path, int count, IceListenObj *listens)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FILE *file = fd >= 0 ? fdopen(fd, "wb") : NULL;
    if (!file)
        return 0;
    char *cookie = IceGenerateMagicCookie(16);
    static char auth[] = "MIT-MAGIC-COOKIE-1";
    static char *protocols[] = {"ICE", "XSMP"};
    IceAuthDataEntry entries[2 * MAX_CONNECTIONS];
    int n = 0;
    int ok = cookie != NULL;
    for (int i = 0; ok && i < count && n + 2 <= 2 * MAX_CONNECTIONS; ++i) {
        if (!isLocal(listens[i]))
            continue;
        char *network = IceGetListenConnectionString(listens[i]);
        for (int p = 0; p < 2; ++p) {
            IceAuthFileEntry entry = {protocols[p], 0, NULL, network, auth, 16, cookie};
            ok = ok && IceWriteAuthFileEntry(file, &entry);
            entries[n++] = (IceAuthDataEntry){protocols[p], network, auth, 16, cookie};
        }
    }
    ok = fclose(file) == 0 && ok && n > 0;
    if (ok)
        IceSetPaAuthData(n, entries); /* copies the entries */
    for (int i = 0; i < n; i += 2)
        free(entries[i].network_id);
    free(cookie);
    return ok;
}

static void request(const char *line)
{
    if (!client) {
        say("error no-client");
        return;
    }
    if (strcmp(line, "save global") == 0)
        SmsSaveYourself(client, SmSaveGlobal, True, SmInteractStyleAny, False);
    else if (strcmp(line, "save both") == 0)
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
    else if (strcmp(line, "die") == 0)
        SmsDie(client);
    else if (strcmp(line, "cancel") == 0)
        SmsShutdownCancelled(client);
    else
        say("error unknown-command %s", line);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s AUTHORITY_FILE\n", argv[0]);
        return 2;
    }
    struct sigaction stop = {0};
    stop.sa_handler = onStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, NULL);
    sigaction(SIGINT, &stop, NULL);
    sigaction(SIGHUP, &stop, NULL);
    signal(SIGPIPE, SIG_IGN);
    IceSetIOErrorHandler(ignoreIoError);

    char error[256] = "";
    if (!SmsInitialize("QuorvelDraw tests", "1", newClient, NULL, NULL, sizeof error, error)) {
        fprintf(stderr, "cannot start XSMP: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listens = NULL;
    if (!IceListenForConnections(&count, &listens, sizeof error, error)) {
        fprintf(stderr, "cannot listen: %s\n", error);
        return 1;
    }
    if (!writeAuthority(argv[1], count, listens)) {
        fprintf(stderr, "cannot write the authority file %s\n", argv[1]);
        IceFreeListenObjs(count, listens);
        return 1;
    }
    IceListenObj local[MAX_CONNECTIONS];
    int localCount = 0;
    for (int i = 0; i < count && localCount < MAX_CONNECTIONS; ++i)
        if (isLocal(listens[i]))
            local[localCount++] = listens[i];
    char *ids = IceComposeNetworkIdList(localCount, local);
    say("listening %s", ids);
    free(ids);

    char line[256];
    size_t used = 0;
    int input = 1;
    while (!stopping) {
        struct pollfd fds[1 + 2 * MAX_CONNECTIONS];
        int n = 0;
        fds[n++] = (struct pollfd){input ? STDIN_FILENO : -1, POLLIN, 0};
        for (int i = 0; i < localCount; ++i)
            fds[n++] = (struct pollfd){IceGetListenConnectionNumber(local[i]), POLLIN, 0};
        const int firstConnection = n;
        IceConn polled[MAX_CONNECTIONS];
        const int polledCount = connectionCount;
        for (int i = 0; i < polledCount; ++i) {
            polled[i] = connections[i];
            fds[n++] = (struct pollfd){IceConnectionNumber(connections[i]), POLLIN, 0};
        }
        if (poll(fds, (nfds_t)n, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents) {
            const ssize_t got = read(STDIN_FILENO, line + used, sizeof line - 1 - used);
            if (got <= 0) {
                input = 0; /* the test is done talking; the connection stays */
            } else {
                used += (size_t)got;
                char *end;
                while ((end = memchr(line, '\n', used))) {
                    *end = '\0';
                    request(line);
                    used -= (size_t)(end + 1 - line);
                    memmove(line, end + 1, used);
                }
                if (used == sizeof line - 1)
                    used = 0; /* no command is that long */
            }
        }
        for (int i = 0; i < localCount; ++i) {
            if (!fds[1 + i].revents || connectionCount == MAX_CONNECTIONS)
                continue;
            IceAcceptStatus status;
            IceConn ice = IceAcceptConnection(local[i], &status);
            if (ice && status == IceAcceptSuccess)
                connections[connectionCount++] = ice;
        }
        for (int i = 0; i < polledCount; ++i) {
            if (!fds[firstConnection + i].revents)
                continue;
            IceConn ice = polled[i];
            const IceProcessMessagesStatus status = IceProcessMessages(ice, NULL, NULL);
            if (status == IceProcessMessagesIOError ||
                (status == IceProcessMessagesSuccess && IceConnectionStatus(ice) == IceConnectRejected)) {
                if (client && SmsGetIceConnection(client) == ice) {
                    SmsCleanUp(client);
                    client = NULL;
                    say("lost");
                }
                forget(ice);
                IceSetShutdownNegotiation(ice, False);
                IceCloseConnection(ice);
            } else if (status == IceProcessMessagesConnectionClosed) {
                forget(ice);
            }
        }
    }
    /* Takes the listening socket's file away with it. */
    IceFreeListenObjs(count, listens);
    return 0;
}
