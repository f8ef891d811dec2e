// A second server for the tests: the service's contract hosted by a real WCF stack, which binds every request with
// its data contract serializer. That serializer leaves a member that it cannot place (out of order, in
// another namespace, of another type) at its default without a word, so each call is checked here: every value of the
// request must have reached the bound arguments.
//
// Usage: mono Host.exe DESCRIPTION REPORT
// Prints "listening on 127.0.0.1:PORT" once it answers, and runs until its standard input closes. REPORT gets a line
// "call OPERATION" for each call, "unbound OPERATION.MEMBER: WHY" for each value that the call lost ("unbound
// OPERATION: WHY" for a call that could not be bound at all), and what the office notes of the calls that change
// something.

using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Net;
using System.Net.Sockets;
using System.Reflection;
using System.Runtime.Serialization;
using System.ServiceModel;
using System.ServiceModel.Channels;
using System.ServiceModel.Description;
using System.ServiceModel.Dispatcher;
using System.Text;
using System.Threading;
using System.Xml;
using System.Xml.Linq;

public static class Report {
    static TextWriter writer = TextWriter.Null;

    public static void Open(string path)
    {
        writer = TextWriter.Synchronized(new StreamWriter(path, false, new UTF8Encoding(false)) { AutoFlush = true });
    }

    public static void Line(string text) { writer.WriteLine(text); }
}

public static class Answers {
    /// An operation that the office has no answer for: an empty list, true for an action, else nothing.
    public static T Nothing<T>()
    {
        if (typeof(T).IsArray)
            return (T)(object)Array.CreateInstance(typeof(T).GetElementType(), 0);
        if (typeof(T) == typeof(bool))
            return (T)(object)true;
        return default(T);
    }
}

/// Compares each request as it came over the wire with the arguments that the serializer bound from it, at the
/// formatter of each operation, which turns the one into the other.
class BindingCheck : IOperationBehavior, IErrorHandler, IServiceBehavior {
    const string instanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
    const string faultAction = "http://schemas.microsoft.com/net/2005/12/windowscommunicationfoundation/dispatcher/fault";

    public void Watch(ServiceHost host, ServiceEndpoint endpoint)
    {
        host.Description.Behaviors.Add(this);
        foreach (OperationDescription operation in endpoint.Contract.Operations)
            operation.Behaviors.Add(this);
    }

    public void ApplyDispatchBehavior(OperationDescription description, DispatchOperation operation)
    {
        ParameterInfo[] arguments = description.SyncMethod.GetParameters().Where(p => !p.IsOut).ToArray();
        operation.Formatter = new Formatter(operation.Formatter, description.Name, arguments);
    }

    public void AddBindingParameters(OperationDescription description, BindingParameterCollection parameters) {}
    public void ApplyClientBehavior(OperationDescription description, ClientOperation operation) {}
    public void Validate(OperationDescription description) {}

    public void ApplyDispatchBehavior(ServiceDescription description, ServiceHostBase host)
    {
        foreach (ChannelDispatcher dispatcher in host.ChannelDispatchers)
            dispatcher.ErrorHandlers.Add(this);
    }

    public void AddBindingParameters(ServiceDescription description, ServiceHostBase host,
                                     System.Collections.ObjectModel.Collection<ServiceEndpoint> endpoints,
                                     BindingParameterCollection parameters) {}
    public void Validate(ServiceDescription description, ServiceHostBase host) {}

    /// A fault that the office raises goes out as it was raised, as WCF on Windows sends it; this runtime would turn it
    /// into an internal error.
    public void ProvideFault(Exception error, MessageVersion version, ref Message fault)
    {
        while (error is TargetInvocationException && error.InnerException != null)
            error = error.InnerException;
        var raised = error as FaultException;
        if (raised != null)
            fault = Message.CreateMessage(version, raised.CreateMessageFault(), raised.Action ?? faultAction);
    }

    public bool HandleError(Exception error) { return false; }

    class Formatter : IDispatchMessageFormatter {
        readonly IDispatchMessageFormatter inner;
        readonly string operation;
        readonly ParameterInfo[] arguments;

        public Formatter(IDispatchMessageFormatter inner, string operation, ParameterInfo[] arguments)
        {
            this.inner = inner;
            this.operation = operation;
            this.arguments = arguments;
        }

        public void DeserializeRequest(Message message, object[] parameters)
        {
            MessageBuffer buffer = message.CreateBufferedCopy(int.MaxValue);
            XElement request;
            using (XmlDictionaryReader reader = buffer.CreateMessage().GetReaderAtBodyContents())
                request = XElement.Load(reader);
            Report.Line("call " + operation);
            try {
                inner.DeserializeRequest(buffer.CreateMessage(), parameters);
            } catch (Exception error) {
                // The service answers with a fault and never sees the call.
                Exception cause = error;
                while (cause.InnerException != null)
                    cause = cause.InnerException;
                Unbound(operation, "refused whole: " + cause.Message);
                throw;
            }
            foreach (XElement element in request.Elements()) {
                string name = element.Name.LocalName;
                int index = Array.FindIndex(arguments, argument => argument.Name == name);
                if (index < 0)
                    Unbound(operation + "." + name, "the operation has no such argument");
                else
                    Compare(element, parameters[index], operation + "." + name);
            }
        }

        public Message SerializeReply(MessageVersion version, object[] parameters, object result)
        {
            return inner.SerializeReply(version, parameters, result);
        }
    }

    static void Unbound(string path, string why) { Report.Line("unbound " + path + ": " + why); }

    static bool IsNil(XElement element)
    {
        XAttribute nil = element.Attribute(XName.Get("nil", instanceNamespace));
        return nil != null && XmlConvert.ToBoolean(nil.Value);
    }

    static bool IsSimple(Type type)
    {
        return type.IsPrimitive || type.IsEnum || type == typeof(string) || type == typeof(decimal) ||
               type == typeof(DateTime) || type == typeof(Guid) || type == typeof(TimeSpan) || type == typeof(byte[]);
    }

    static void Compare(XElement wire, object bound, string path)
    {
        if (IsNil(wire)) {
            if (bound != null)
                Unbound(path, "sent as nil, bound as " + Show(bound));
            return;
        }
        if (bound == null) {
            Unbound(path, "left empty although the request holds " + Show(wire));
            return;
        }
        Type type = bound.GetType();
        if (IsSimple(type)) {
            object sent;
            try {
                var alone = new DataContractSerializer(type, wire.Name.LocalName, wire.Name.NamespaceName);
                using (XmlReader reader = wire.CreateReader())
                    sent = alone.ReadObject(reader);
            } catch (Exception error) {
                Unbound(path, "the request's " + Show(wire) + " is no " + type.Name + " (" + error.Message + ")");
                return;
            }
            if (!Same(sent, bound))
                Unbound(path, "bound as " + Show(bound) + " although the request holds " + Show(wire));
            return;
        }
        if (bound is IList) {
            var items = (IList)bound;
            XElement[] sentItems = wire.Elements().ToArray();
            if (sentItems.Length != items.Count)
                Unbound(path, "bound " + items.Count + " items of the request's " + sentItems.Length);
            for (int i = 0; i < Math.Min(items.Count, sentItems.Length); ++i)
                Compare(sentItems[i], items[i], path + "[" + i + "]");
            return;
        }
        foreach (XElement element in wire.Elements()) {
            string name = element.Name.LocalName;
            PropertyInfo member = MemberOf(type, name);
            if (member == null)
                Unbound(path + "." + name, "not a member of " + type.Name);
            else
                Compare(element, member.GetValue(bound, null), path + "." + name);
        }
    }

    static PropertyInfo MemberOf(Type type, string name)
    {
        for (; type != null; type = type.BaseType) {
            foreach (PropertyInfo property in type.GetProperties(BindingFlags.Public | BindingFlags.Instance |
                                                                 BindingFlags.DeclaredOnly)) {
                var attribute = (DataMemberAttribute)Attribute.GetCustomAttribute(property, typeof(DataMemberAttribute));
                if (attribute != null && (attribute.Name ?? property.Name) == name)
                    return property;
            }
        }
        return null;
    }

    static bool Same(object sent, object bound)
    {
        if (sent is byte[] && bound is byte[])
            return ((byte[])sent).SequenceEqual((byte[])bound);
        if (sent is DateTime && bound is DateTime)
            return ((DateTime)sent).Ticks == ((DateTime)bound).Ticks && ((DateTime)sent).Kind == ((DateTime)bound).Kind;
        return Equals(sent, bound);
    }

    static string Show(XElement element)
    {
        string text = element.HasElements ? element.ToString(SaveOptions.DisableFormatting) : element.Value;
        return "'" + (text.Length > 80 ? text.Substring(0, 80) + "..." : text) + "'";
    }

    static string Show(object value)
    {
        if (value is byte[])
            return ((byte[])value).Length + " bytes";
        if (value is DateTime)
            return "'" + XmlConvert.ToString((DateTime)value, XmlDateTimeSerializationMode.RoundtripKind) + "'";
        return "'" + value + "'";
    }
}

/// The service hosts, the one that has waited longest for a call first.
class ServicePool {
    readonly LinkedList<int> idle;

    public ServicePool(IEnumerable<int> ports) { idle = new LinkedList<int>(ports); }

    public int Take()
    {
        lock (idle) {
            while (idle.Count == 0)
                Monitor.Wait(idle);
            int port = idle.First.Value;
            idle.RemoveFirst();
            return port;
        }
    }

    public void Give(int port)
    {
        lock (idle) {
            idle.AddLast(port);
            Monitor.Pulse(idle);
        }
    }
}

/// The address that the client is given: the description at "?singleWsdl" and the files that answers point to, and
/// every call passed on to a service host as it came. It speaks HTTP itself, one exchange per connection.
class Front {
    readonly TcpListener listener;
    readonly byte[] description;
    readonly ServicePool services;

    /// Listens on a free port of its own choosing.
    public Front(ServicePool services, string descriptionPath)
    {
        description = File.ReadAllBytes(descriptionPath);
        this.services = services;
        listener = new TcpListener(IPAddress.Loopback, 0);
        listener.Start();
        new Thread(Serve) { IsBackground = true }.Start();
    }

    public int Port => ((IPEndPoint)listener.LocalEndpoint).Port;

    void Serve()
    {
        while (true) {
            TcpClient connection = listener.AcceptTcpClient();
            new Thread(() => Answer(connection)) { IsBackground = true }.Start();
        }
    }

    class Request {
        public string Method;
        public string Target;
        public Dictionary<string, string> Headers = new Dictionary<string, string>(StringComparer.OrdinalIgnoreCase);
        public byte[] Body = new byte[0];
    }

    void Answer(TcpClient connection)
    {
        using (connection) {
            connection.NoDelay = true;
            NetworkStream stream = connection.GetStream();
            try {
                Request request = Read(stream);
                if (request == null)
                    return;
                string path = Uri.UnescapeDataString(request.Target.Split('?')[0]);
                if (request.Method == "POST")
                    PassOn(stream, request);
                else if (request.Target.EndsWith("?singleWsdl", StringComparison.OrdinalIgnoreCase))
                    Send(stream, 200, "text/xml; charset=UTF-8", description);
                else if (Files.Has(path))
                    Send(stream, 200, "application/pdf", Files.Get(path));
                else
                    Send(stream, 404, "text/plain", Encoding.UTF8.GetBytes("Not found"));
            } catch (Exception error) {
                Report.Line("front: " + error.Message);
            }
        }
    }

    static Request Read(Stream stream)
    {
        var head = new MemoryStream();
        for (int last = 0; !EndsHead(head);) {
            last = stream.ReadByte();
            if (last < 0)
                return null;
            head.WriteByte((byte)last);
        }
        string[] lines = Encoding.UTF8.GetString(head.ToArray()).Split(new[] { "\r\n" }, StringSplitOptions.None);
        string[] first = lines[0].Split(' ');
        var request = new Request { Method = first[0], Target = first[1] };
        foreach (string line in lines.Skip(1).Where(l => l.Contains(":"))) {
            int colon = line.IndexOf(':');
            request.Headers[line.Substring(0, colon).Trim()] = line.Substring(colon + 1).Trim();
        }
        string length;
        if (request.Headers.TryGetValue("Content-Length", out length)) {
            request.Body = new byte[int.Parse(length)];
            for (int read = 0; read < request.Body.Length;) {
                int got = stream.Read(request.Body, read, request.Body.Length - read);
                if (got <= 0)
                    return null;
                read += got;
            }
        }
        return request;
    }

    static bool EndsHead(MemoryStream head)
    {
        byte[] bytes = head.GetBuffer();
        long n = head.Length;
        return n >= 4 && bytes[n - 4] == '\r' && bytes[n - 3] == '\n' && bytes[n - 2] == '\r' && bytes[n - 1] == '\n';
    }

    void PassOn(Stream stream, Request request)
    {
        int port = services.Take();
        try {
            PassOn(stream, request, "http://127.0.0.1:" + port);
        } finally {
            services.Give(port);
        }
    }

    static void PassOn(Stream stream, Request request, string service)
    {
        var call = (HttpWebRequest)WebRequest.Create(service + request.Target);
        call.Method = "POST";
        call.KeepAlive = false;
        string value;
        if (request.Headers.TryGetValue("Content-Type", out value))
            call.ContentType = value;
        if (request.Headers.TryGetValue("SOAPAction", out value))
            call.Headers["SOAPAction"] = value;
        using (Stream body = call.GetRequestStream())
            body.Write(request.Body, 0, request.Body.Length);
        HttpWebResponse answer;
        try {
            answer = (HttpWebResponse)call.GetResponse();
        } catch (WebException error) {
            answer = (HttpWebResponse)error.Response;
            if (answer == null)
                throw;
        }
        using (answer)
            Send(stream, (int)answer.StatusCode, answer.ContentType, ReadAll(answer.GetResponseStream()));
    }

    static byte[] ReadAll(Stream stream)
    {
        using (var buffer = new MemoryStream()) {
            stream.CopyTo(buffer);
            return buffer.ToArray();
        }
    }

    static void Send(Stream stream, int status, string type, byte[] body)
    {
        string head = "HTTP/1.1 " + status + " " + (status == 200 ? "OK" : "Status") + "\r\nConnection: close\r\n" +
                      "Content-Type: " + type + "\r\nContent-Length: " + body.Length + "\r\n\r\n";
        var whole = new MemoryStream();
        byte[] headBytes = Encoding.ASCII.GetBytes(head);
        whole.Write(headBytes, 0, headBytes.Length);
        whole.Write(body, 0, body.Length);
        whole.WriteTo(stream);
        stream.Flush();
    }
}

public static class Program {
    const string path = "/services/MobileAppService.svc";
    const int serviceHosts = 8;

    static int FreePort()
    {
        var probe = new TcpListener(IPAddress.Loopback, 0);
        probe.Start();
        int port = ((IPEndPoint)probe.LocalEndpoint).Port;
        probe.Stop();
        return port;
    }

    public static int Main(string[] arguments)
    {
        if (arguments.Length != 2) {
            Console.Error.WriteLine("usage: Host.exe DESCRIPTION REPORT");
            return 2;
        }
        Report.Open(arguments[1]);
        // The hosts' loops keep pool threads waiting, and the pool adds threads slowly: have them ready at once.
        ThreadPool.SetMinThreads(8 * serviceHosts, 8 * serviceHosts);
        // Each call is passed on whole, in one write, and waits for no go-ahead.
        ServicePointManager.Expect100Continue = false;
        ServicePointManager.UseNagleAlgorithm = false;

        // A service host of this runtime takes its next call a tenth of a second after it answered the last one, and
        // so answers ten calls a second at most. Several hosts of the one office take them in turn.
        var office = new Office();
        var check = new BindingCheck();
        var ports = new List<int>();
        // A service host takes no port 0, so it is given one that was free a moment ago; another program may have taken
        // it since, and then the next one is tried.
        for (int tries = 0; ports.Count < serviceHosts; ++tries) {
            int servicePort = FreePort();
            var host = new ServiceHost(office, new Uri("http://127.0.0.1:" + servicePort + path));
            var binding = new BasicHttpBinding {
                MaxReceivedMessageSize = 64 << 20, MaxBufferSize = 64 << 20, ReaderQuotas = XmlDictionaryReaderQuotas.Max
            };
            check.Watch(host, host.AddServiceEndpoint(typeof(IMobileAppService), binding, ""));
            try {
                host.Open();
            } catch (Exception) when (tries < 50) {
                host.Abort();
                continue;
            }
            ports.Add(servicePort);
        }

        var front = new Front(new ServicePool(ports), arguments[0]);
        Console.WriteLine("listening on 127.0.0.1:" + front.Port);
        Console.Out.Flush();

        Console.In.ReadToEnd();
        return 0;
    }
}
