// The canned office that the host answers from. It keeps no state beyond the progress of a body request: one user,
// "sara" with the password "demo", in two positions, whose second one has two letters in its in-tray. The sign-in of
// "fault" fails inside the service, and its fault's detail holds the exception with its stack trace.
// Marking a letter for follow-up answers false.

using System;
using System.Collections.Generic;
using System.Linq;
using System.Runtime.CompilerServices;
using System.ServiceModel;
using System.Text;
using Orvanta.Common;
using Orvanta.Models;

[ServiceBehavior(InstanceContextMode = InstanceContextMode.Single, ConcurrencyMode = ConcurrencyMode.Multiple)]
public class Office : OfficeBase {
    public const string Ticket = "5f1c0e2a-ticket";
    const int firstPosition = 101;
    const int secondPosition = 102;
    const string first = "in-0001";
    const string second = "in-0002";
    /// What a real server sends for a date-time that was never set.
    static readonly DateTime unset = new DateTime(0, DateTimeKind.Unspecified);

    readonly Dictionary<string, int> bodyAskings = new Dictionary<string, int>();
    /// The draft saved last, as the drafts box and the letter's detail give it back.
    LetterDetailModel draft;

    public override SignInModel SignIn(Guid applicationGuid, UserModel user)
    {
        if (user.Username == "fault") {
            try {
                Records.Open(user.Username);
            } catch (Exception error) {
                throw Faults.Unexpected(error);
            }
        }
        if (user.Username != "sara" || user.Password != "demo")
            throw Faults.Refusal("FailedAuthentication");
        return new SignInModel { Ticket = Ticket, Username = user.Username };
    }

    public override bool SignOut(string ticket, string username) { return true; }

    public override EmployeePositionModel[] GetUserEmployeePosition(string ticket, string username)
    {
        return new[] {
            new EmployeePositionModel {
                EmployeeId = 7, EmployeePositionId = firstPosition, FullName = "سارا احمدی-برنامه‌ریزی", IsDefault = true
            },
            new EmployeePositionModel { EmployeeId = 7, EmployeePositionId = secondPosition, FullName = "سارا احمدی-کمیتهٔ مناقصه" },
        };
    }

    public override ClientConfigurationModel GetClientConfiguration()
    {
        return new ClientConfigurationModel { CompanyName = "شرکت نمونه", CompanyLatinName = "Sample", WebOfficeVersion = 4 };
    }

    public override DateTime GetServerDateTime() { return DateTime.Now; }

    public override DashboardModel GetDashboard(string ticket, int employeePositionId)
    {
        return new DashboardModel {
            UnreadCount = 1,
            Items = new[] {
                new DashboardItemModel { ImageIndex = 1, Name = "نامه‌های نخوانده", Value = 1 },
                new DashboardItemModel { ImageIndex = 2, Name = "کارتابل", Value = 2 },
            },
        };
    }

    public override string[] GetDayTips(string ticket, int employeePositionId, int itemCount)
    {
        return new[] { "نامه‌ها را با کشیدن به چپ بایگانی کنید." };
    }

    public override EmployeePositionFolderModel[] GetEmployeePositionFolder(string ticket, int employeePositionId,
                                                                           FolderTypeKind typeKind)
    {
        if (typeKind != FolderTypeKind.Inbox)
            return new EmployeePositionFolderModel[0];
        return new[] {
            new EmployeePositionFolderModel {
                EmployeePositionFolderId = 5, Name = "پیگیری‌های ویژه", Code = "Inbox-folder-5", Order = 1,
                EmployeeFolderTypeKind = typeKind, EmployeePositionIdOwner = employeePositionId,
            },
        };
    }

    public override LetterReferTypeModel[] GetLetterReferType(string ticket, int employeePositionId, FolderTypeKind inboxType)
    {
        return new[] {
            new LetterReferTypeModel {
                LetterReferTypeId = 1, Name = "جهت اقدام", Code = inboxType + "-refer-1", InboxType = inboxType, Order = 1
            },
        };
    }

    public override FolderCountModel[] GetInboxEmployeePositionFolderItemCount(string ticket, int employeePositionId,
                                                                               FolderTypeKind typeKind)
    {
        bool inbox = typeKind == FolderTypeKind.Inbox && employeePositionId == secondPosition;
        var total = new FolderCountModel { Id = 0, Count = inbox ? 2 : 0, UnreadCount = inbox ? 1 : 0, FolderKind = typeKind };
        if (typeKind != FolderTypeKind.Inbox)
            return new[] { total };
        return new[] { total, new FolderCountModel { Id = 5, Count = inbox ? 1 : 0, UnreadCount = inbox ? 1 : 0, FolderKind = typeKind } };
    }

    public override FolderCountModel[] GetInboxLetterReferItemCount(string ticket, int employeePositionId,
                                                                    FolderTypeKind typeKind)
    {
        bool inbox = typeKind == FolderTypeKind.Inbox && employeePositionId == secondPosition;
        return new[] { new FolderCountModel { Id = 1, Count = inbox ? 2 : 0, UnreadCount = inbox ? 1 : 0, FolderKind = typeKind } };
    }

    public override InboxModel[] GetInboxByFolder(string ticket, int employeePositionId, int? employeePositionFolder,
                                                  int pageIndex, int pageSize, string sort, string filter,
                                                  out int itemCount)
    {
        InboxModel[] rows = employeePositionId == secondPosition ? new[] { Row(first), Row(second) } : new InboxModel[0];
        itemCount = rows.Length;
        return rows.Skip(pageIndex * pageSize).Take(pageSize == 0 ? rows.Length : pageSize).ToArray();
    }

    public override InboxModel[] GetInboxByReferType(string ticket, int employeePositionId, int? letterReferTypeId,
                                                     int pageIndex, int pageSize, out int itemCount)
    {
        return GetInboxByFolder(ticket, employeePositionId, null, pageIndex, pageSize, null, null, out itemCount);
    }

    public override InboxModel GetInboxModel(string ticket, int employeePositionId, string letterCode)
    {
        return Row(letterCode);
    }

    public override bool SetReadFlag(string ticket, int employeePositionId, string letterCode) { return true; }

    public override bool SetLetterReferFlag(string ticket, int employeePositionId, string letterCode, bool setFlag)
    {
        return false;
    }

    public override InboxModel[] GetDraftInboxByFolder(string ticket, int employeePositionId, int? employeePositionFolder,
                                                       int pageIndex, int pageSize, string sort, string filter,
                                                       out int itemCount)
    {
        LetterDetailModel saved;
        lock (bodyAskings)
            saved = draft;
        InboxModel[] rows = saved == null ? new InboxModel[0] : new[] {
            new InboxModel {
                LetterCode = saved.Letter.LetterCode, LetterId = saved.Letter.LetterId, Subject = saved.Letter.Subject,
                IsDraft = true, IconIndex = 3, DraftTypeKind = saved.Letter.LetterDraftTypeKind,
                HasAttachment = saved.Attachments != null && saved.Attachments.Length > 0, CancelDate = unset,
            },
        };
        itemCount = rows.Length;
        return rows;
    }

    public override LetterDetailModel GetLetterDetail(string ticket, int employeePositionId, string letterCode)
    {
        lock (bodyAskings) {
            if (draft != null && letterCode == draft.Letter.LetterCode)
                return draft;
        }
        return new LetterDetailModel {
            Letter = new LetterModel {
                LetterId = 1, LetterCode = letterCode, LetterNumber = "۱۴۰۵/۱۲", Subject = Row(letterCode).Subject,
                ConfidentialTypeId = 1, CreateDate = new DateTime(2026, 12, 20, 9, 30, 0, DateTimeKind.Local),
                LetterDate = unset, ContactNameSender = "رضا کریمی", LetterDraftTypeKind = DraftTypeKind.FileEditor,
            },
            Bodies = new LetterBodyModel[0],
            Attachments = GetLetterAttach(ticket, employeePositionId, letterCode),
            FirstReceiver = new[] { new LetterReceiverModel { Code = "c-101", ContactName = "سارا احمدی" } },
            Receiver = new LetterReceiverModel[0],
        };
    }

    public override bool AddLetterAttach(string ticket, int employeePositionId, string letterCode, FileModel file)
    {
        Report.Line("attached " + file.Name + " (" + file.Extension + ", " + (file.Content ?? new byte[0]).Length +
                    " bytes) to " + letterCode);
        return true;
    }

    public override InboxModel[] AdvancedSearchInbox(string ticket, int employeePositionId, int pageIndex, int pageSize,
                                                     AdvancedSearchModel criteria, out int itemCount)
    {
        Report.Line("searched " + criteria.Subject + ", letter " + criteria.LetterId + ", type " +
                    (criteria.LetterType == null ? "nil" : criteria.LetterType.ToString()) + ", from " +
                    (criteria.StartLetterDate == null ? "nil" : criteria.StartLetterDate.Value.ToString("s")));
        InboxModel[] rows = new[] { Row(first), Row(second) }
                                .Where(row => criteria.Subject == null || row.Subject.Contains(criteria.Subject))
                                .ToArray();
        itemCount = rows.Length;
        return rows.Skip(pageIndex * pageSize).Take(pageSize).ToArray();
    }

    public override LetterAttachmentModel[] GetLetterAttach(string ticket, int employeePositionId, string letterCode)
    {
        return new[] {
            new LetterAttachmentModel {
                LetterAttachmentId = 31, LetterId = 1, FileName = "نقشهٔ کامل ساختمان", FileExtension = ".pdf",
                FileLength = 6000000000L, DownloadUrl = Files.Attachment, CanDelete = false,
                EmployeePositionNameCreator = "رضا کریمی", CreateTimeStandard = "۱۴۰۵/۱۰/۰۱ ۰۹:۳۰",
            },
        };
    }

    public override LetterReferDetailModel[] GetLetterRefer(string ticket, int employeePositionId, string letterCode,
                                                            int pageIndex, int pageSize, out int itemCount)
    {
        itemCount = 1;
        return new[] {
            new LetterReferDetailModel {
                LetterReferId = 1, LetterId = 1, ContactNameSender = "رضا کریمی", ContactNameReceiver = "سارا احمدی",
                ReferText = "لطفاً بررسی شود.", CopyTypeKind = CopyTypeKind.Original, ReceiveDate = unset,
            },
        };
    }

    public override Guid RequestLetterBody(string ticket, int employeePositionId, string letterCode)
    {
        return new Guid("0b8d0d7e-5a57-4a1c-9d4e-3f1f4a6b2c10");
    }

    public override LetterBodyRequestStatusModel GetLetterBodyRequestStatus(string ticket, int employeePositionId,
                                                                           string requestId)
    {
        int asked;
        lock (bodyAskings) {
            bodyAskings.TryGetValue(requestId, out asked);
            bodyAskings[requestId] = ++asked;
        }
        if (asked < 2)
            return new LetterBodyRequestStatusModel { Percent = 40 };
        return new LetterBodyRequestStatusModel { Percent = 100, CanDownload = true, Url = Uri.EscapeDataString(Files.Body).Replace("%2F", "/") };
    }

    public override LetterDetailModel SaveLetter(string ticket, int employeePositionId, LetterDetailModel letter,
                                                 bool stayInInbox, bool followup)
    {
        Report.Line("saved " + letter.Letter.Subject + " for " +
                    string.Join(", ", (letter.FirstReceiver ?? new LetterReceiverModel[0]).Select(r => r.Code + " " + r.CopyTypeKind)) +
                    " with " +
                    string.Join(", ", (letter.Attachments ?? new LetterAttachmentModel[0]).Select(
                        a => a.FileName + " (" + a.FileExtension + ", " + (a.FileImage ?? new byte[0]).Length + " bytes)")));
        if (letter.Letter.LetterCode != null) {
            Report.Line("saved again " + letter.Letter.LetterCode + " with " + (letter.Attachments ?? new LetterAttachmentModel[0]).Length + " attachments");
            Report.Line("dates kept " + KeptDates(letter));
        }
        letter.Letter.LetterCode = letter.Letter.LetterCode ?? "draft-0001";
        letter.Letter.LetterId = 9;
        int id = 40;
        foreach (LetterAttachmentModel attachment in letter.Attachments ?? new LetterAttachmentModel[0]) {
            if (attachment.LetterAttachmentId == 0)
                attachment.LetterAttachmentId = ++id;
            attachment.LetterId = 9;
            attachment.FileLength = attachment.FileImage == null ? attachment.FileLength : attachment.FileImage.Length;
            attachment.FileImage = null;
        }
        LeaveUnset(letter);
        lock (bodyAskings)
            draft = letter;
        return letter;
    }

    /// A draft has no number, date, delivery or archive yet, and its receivers were sent nothing: a real server gives
    /// those dates as it keeps them, unset.
    static void LeaveUnset(LetterDetailModel letter)
    {
        LetterModel header = letter.Letter;
        header.LetterNumberDate = header.LetterDate = header.DeliveryDateTime = unset;
        header.ExternalLetterDate = header.WinArchiveDate = unset;
        foreach (LetterReceiverModel receiver in letter.FirstReceiver ?? new LetterReceiverModel[0])
            receiver.SendDate = receiver.AnswerDate = unset;
    }

    /// The dates that the office gave unset, as the client sent them back.
    static string KeptDates(LetterDetailModel letter)
    {
        LetterModel header = letter.Letter;
        var dates = new List<string> {
            "LetterNumberDate " + Dates.Show(header.LetterNumberDate), "LetterDate " + Dates.Show(header.LetterDate),
            "DeliveryDateTime " + Dates.Show(header.DeliveryDateTime),
            "ExternalLetterDate " + Dates.Show(header.ExternalLetterDate),
            "WinArchiveDate " + Dates.Show(header.WinArchiveDate),
        };
        foreach (LetterReceiverModel receiver in letter.FirstReceiver ?? new LetterReceiverModel[0])
            dates.Add(receiver.Code + " SendDate " + Dates.Show(receiver.SendDate) + " AnswerDate " + Dates.Show(receiver.AnswerDate));
        return string.Join(", ", dates);
    }

    public override LetterTemplateModel[] GetLetterTemplate(string ticket, int employeePositionId, string searchText)
    {
        return new[] { new LetterTemplateModel { LetterTemplateId = -4, Name = "برگ سفید", TemplateType = "Blank" } };
    }

    public override LetterFolderModel[] GetLetterFolder(string ticket, int employeePositionId, string searchText)
    {
        return new[] { new LetterFolderModel { Code = 1, LetterFolderId = 1, Name = "عمومی" } };
    }

    public override SecretariatToSecretariatFormatModel[] GetAllSecretariatToSecretariatFormat(
        string ticket, int employeePositionId, string searchText)
    {
        return new[] { new SecretariatToSecretariatFormatModel { SecretariatToSecretariatFormatId = 1, Name = "دبیرخانهٔ مرکزی" } };
    }

    public override EmployeePositionSignatureModel[] GetEmployeePositionSignature(string ticket, int employeePositionId,
                                                                                 string searchText)
    {
        return new[] {
            new EmployeePositionSignatureModel {
                EmployeePositionSignatureId = 3, EmployeePositionIdOwner = employeePositionId,
                EmployeePositionIdOwnerName = "سارا احمدی", Name = "امضای اصلی", IsIndoor = true,
            },
        };
    }

    public override ConfidentialTypeModel[] GetConfidentialTypeList(string ticket, int employeePositionId)
    {
        return new[] {
            new ConfidentialTypeModel { ConfidentialTypeId = 1, Name = "عادی" },
            new ConfidentialTypeModel { ConfidentialTypeId = 2, Name = "محرمانه" },
        };
    }

    public override LetterReferSendTypeModel[] GetLetterReferSendType(string ticket, int employeePositionId)
    {
        return new[] {
            new LetterReferSendTypeModel { LetterReferSendTypeId = 0, Name = "عادی" },
            new LetterReferSendTypeModel { LetterReferSendTypeId = 1, Name = "فوری", AnswerTimeInMin = 60 },
        };
    }

    public override LetterPersonModel[] GetLetterSenderContact(string ticket, int employeePositionId, string searchText)
    {
        return new[] { new LetterPersonModel { Code = "c-102", ContactName = "سارا احمدی", PersonKind = "Employee" } };
    }

    public override LetterPersonModel[] GetLetterReceiverContact(string ticket, int employeePositionId, string searchText)
    {
        return new[] {
            new LetterPersonModel { Code = "c-201", ContactName = "رضا کریمی", PersonKind = "Employee", EmployeePositionId = 201 },
        };
    }

    public override NotifyReceiverModel[] ReminderEmployeePosition(string ticket, int employeePositionId, string searchText)
    {
        return new[] {
            new NotifyReceiverModel { Code = "c-102", ContactName = "سارا احمدی", ReceiverType = "Employee" },
            new NotifyReceiverModel { Code = "c-201", ContactName = "رضا کریمی", ReceiverType = "Employee" },
        };
    }

    public override NotifyModel[] GetEmployeePositionReminder(string ticket, int employeePositionId, int pageIndex,
                                                              int pageSize, bool isFinal, out int itemCount)
    {
        itemCount = 0;
        return new NotifyModel[0];
    }

    public override bool AddReminder(string ticket, int employeePositionId, string letterCode, string text,
                                     DateTime deadline, string[] receiverCodes)
    {
        Report.Line("reminder " + letterCode + " for " + string.Join(" ", receiverCodes) + " at " +
                    Dates.Show(deadline) + ": " + text);
        return true;
    }

    static InboxModel Row(string letterCode)
    {
        bool isFirst = letterCode == first;
        return new InboxModel {
            LetterCode = letterCode,
            LetterId = isFirst ? 1 : 2,
            LetterReferId = isFirst ? 11 : 12,
            RowNumber = isFirst ? 4294967297L : 4294967298L,
            Subject = isFirst ? "برآورد هزینهٔ ساختمان تازه" : "دعوت به جلسهٔ کمیته",
            LetterNumber = isFirst ? "۱۴۰۵/۱۲" : "۱۴۰۵/۱۳",
            ReferContactNameSender = "رضا کریمی",
            ContactNameSender = "رضا کریمی",
            ReceivedDateTimeStandard = isFirst ? "۱۴۰۵/۱۰/۰۱ ۰۹:۳۰" : "۱۴۰۵/۰۹/۲۸ ۱۴:۱۰",
            FirstViewDateTimeStandard = isFirst ? null : "۱۴۰۵/۰۹/۲۸ ۱۵:۰۰",
            HasAttachment = isFirst,
            ConfidentialTypeId = 1,
            CopyTypeKind = CopyTypeKind.Original,
            InOutTypeKind = LetterType.Internal,
            CreateDate = new DateTime(2026, 12, 20, 9, 30, 0, DateTimeKind.Local),
            CancelDate = unset,
            Response = new[] { new LetterResponseModel { CreaterName = "رضا کریمی", Text = "پیگیری شد.", CreateDateTime = unset } },
        };
    }
}

static class Dates {
    public static string Show(DateTime? date)
    {
        return date == null ? "nil" : date.Value.ToString("yyyy-MM-ddTHH:mm:ss") + " " + date.Value.Kind;
    }
}

/// Faults as a WCF service sends them: a refusal of the caller's, and what the service did not expect,
/// with the details that a service includes in its faults while it is being tried out.
static class Faults {
    public static FaultException Refusal(string reason)
    {
        return new FaultException(new FaultReason(reason), new FaultCode("Client", "http://schemas.xmlsoap.org/soap/envelope/"));
    }

    public static FaultException Unexpected(Exception error)
    {
        var code = new FaultCode("InternalServiceFault", "http://schemas.microsoft.com/net/2005/12/windowscommunicationfoundation/dispatcher");
        return new FaultException<ExceptionDetail>(new ExceptionDetail(error), new FaultReason(error.Message), code);
    }
}

/// What goes wrong deep inside a service, so that the fault carries a stack of several frames.
static class Records {
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void Open(string user) { Read(user); }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static void Read(string user)
    {
        throw new InvalidOperationException("پایگاه داده در دسترس نیست.");
    }
}

/// The files that answers point to.
public static class Files {
    public const string Body = "/files/نامه ۱.pdf";
    public const string Attachment = "/files/attachment-31.pdf";

    public static bool Has(string path) { return path == Body || path == Attachment; }

    public static byte[] Get(string path) { return Pdf(); }

    /// One empty A4 page.
    static byte[] Pdf()
    {
        var objects = new[] {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << >> >>",
        };
        var text = new StringBuilder("%PDF-1.4\n");
        var offsets = new List<int>();
        for (int i = 0; i < objects.Length; ++i) {
            offsets.Add(text.Length);
            text.Append(i + 1).Append(" 0 obj\n").Append(objects[i]).Append("\nendobj\n");
        }
        int table = text.Length;
        text.Append("xref\n0 ").Append(objects.Length + 1).Append("\n0000000000 65535 f \n");
        foreach (int offset in offsets)
            text.Append(offset.ToString("D10")).Append(" 00000 n \n");
        text.Append("trailer\n<< /Size ").Append(objects.Length + 1).Append(" /Root 1 0 R >>\nstartxref\n");
        text.Append(table).Append("\n%%EOF\n");
        return Encoding.ASCII.GetBytes(text.ToString());
    }
}
