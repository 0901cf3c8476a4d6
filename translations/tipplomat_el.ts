<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>Το «%1» δεν είναι έγκυρη τιμή κινητής υποδιαστολής</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Μη έγκυρη πράξη κινητής υποδιαστολής</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Διαίρεση κινητής υποδιαστολής με το μηδέν</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Υπερχείλιση κινητής υποδιαστολής</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Εικονίδιο προγράμματος</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Το Tipplomat 2000 είναι δωρεάν πρόγραμμα που δείχνει πόσο γρήγορα μπορείς να μεθύσεις.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Δώσε το βάρος σου:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Δώσε πόσες ώρες πίνεις:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>μέθη</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>κενά μνήμης</translation>
    </message>
    <message>
        <source>death</source>
        <translation>θάνατος</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Νέο τεστ</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Δώσε τον αλκοολικό βαθμό του μπουκαλιού:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Δώσε πόσο ήπιες από αυτό το μπουκάλι:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Υπολογισμός</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Επόμενο</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Αλκοόλ στο αίμα</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Απαγορεύεται η είσοδος</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Μπορείς να οδηγείς όσο θέλεις, χωρίς κανένα πρόβλημα. Αλλά θυμήσου: ένα ποτό ακόμα και θα έχεις κι εσύ παραπάνω αλκοόλ στο αίμα. Έχεις ήδη %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Έχεις ήδη πολύ αλκοόλ στο αίμα για να οδηγήσεις αυτοκίνητο. Μπορείς όμως να πάρεις το ποδήλατο για την πόλη και να πιεις κι άλλο. Έχεις ήδη %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Τώρα είσαι μεθυσμένος: άσε αμάξι και ποδήλατο εκεί που είναι και γύρνα σπίτι με τα πόδια ή να σε πάει ένας νηφάλιος φίλος. Έχεις %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Ε, δεν μπορεί να ξέρεις ότι ήπιες τόσο, αφού δεν θυμάσαι πια τι έγινε. Σίγουρα έπαθες μεγάλο κενό μνήμης. Έχεις %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Ε, μην παίζεις με αυτό το αλκοτέστ. Αν είχες πιει τόσο, θα έπρεπε να είσαι ήδη νεκρός (πρόσεξε το «θα έπρεπε»). Έχεις %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Μάλλον πίνεις συχνά και έχεις εξάσκηση. Ξέρεις ότι δεν κάνει καλό να μεθάς τόσο, οπότε κάνε ένα διάλειμμα λίγων ημερών πριν ξαναπιείς. Έχεις %1&#xa0;g/⁠l.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>Ό&amp;λα</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Αλκοόλ στο αίμα σε γραμμάρια ανά λίτρο: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Μπουκάλι %1</translation>
    </message>
</context>
</TS>
